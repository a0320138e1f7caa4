#include "app/EnclosureLook.h"

#include "app/ParkArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "player/DataManager.h"
#include "tables/Singleton.h"

bool EnclosureLook::IsOwned() const {
    for (const auto& [id, item] : Singleton<DataManager>::Instance().USER.useritems) {
        if (item->type == EItemType::Zoo && item->tablekey == enclosureNumber) return true;
    }
    return false;
}

void EnclosureLook::Update() {
    const bool owned = IsOwned();
    if (floor != nullptr) floor->sprite.name = owned ? habitat : ParkArt::kLockedLot;
    if (lock != nullptr && lock->activeSelf() == owned) lock->SetActive(!owned);
}
