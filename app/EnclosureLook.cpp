/*
 * Recolours an enclosure's floor and toggles its padlock each frame, according to whether the
 * player's items include its animal.
 */
#include "app/EnclosureLook.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "player/DataManager.h"
#include "tables/Singleton.h"

namespace {

constexpr platform::Color kOwnedFloor{150, 205, 110, 255};
constexpr platform::Color kLockedFloor{150, 150, 140, 255};

}  // namespace

bool EnclosureLook::IsOwned() const {
    for (const auto& [id, item] : Singleton<DataManager>::Instance().USER.useritems) {
        if (item->type == EItemType::Zoo && item->tablekey == enclosureNumber) return true;
    }
    return false;
}

void EnclosureLook::Update() {
    const bool owned = IsOwned();
    if (floor != nullptr) floor->color = owned ? kOwnedFloor : kLockedFloor;
    // The padlock must be active exactly when the enclosure is not owned, so equal values mean it
    // has to be switched.
    if (lock != nullptr && lock->activeSelf() == owned) lock->SetActive(!owned);
}
