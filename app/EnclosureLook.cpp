#include "app/EnclosureLook.h"

#include "app/ParkArt.h"
#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParkLabel.h"
#include "platform/engine/SpriteRenderer.h"
#include "player/DataManager.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"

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
    if (!owned) ShowPrice();
}

// The price the enclosure's screen asks for the animal, discounts included, so sign and screen agree.
void EnclosureLook::ShowPrice() {
    if (price == nullptr) return;
    const auto& records = Singleton<TableManager>::Instance().ItemTable;
    if (!records) return;
    for (const auto& [key, record] : *records) {
        if (!record || record->type != EItemType::Zoo || record->tablekey != enclosureNumber) continue;
        std::string text = ExtensionMethods::ToCurrencyString(record->GetUpgradeCost());
        if (text != price->text) price->text = std::move(text);
        return;
    }
}
