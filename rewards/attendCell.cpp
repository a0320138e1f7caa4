#include "rewards/attendCell.h"

#include <string>

#include "ui/ScreenExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "services/AssetBundleDocument.h"

void attendCell::Init(const AttendTable::Data& table, bool ischeck) {
    if (itemimg != nullptr) {
        const auto item = GameDocument::GetItemRecord(table.itemkey);
        // An item key without a record passes an empty name on instead of reading a null record.
        itemimg->sprite = ExtensionMethods::GetImage(item ? item->name : std::string(), static_cast<int>(EAssetBundle::item));
    }
    if (dayText != nullptr)
        dayText->text = ExtensionMethods::Format(ExtensionMethods::GetTranslateText("attend_day"),
                                                 {std::to_string(table.key)});
    if (countText != nullptr) countText->text = "x" + std::to_string(table.count);
    // Sets the check both ways, so a cell can be filled again.
    if (checkimg != nullptr) checkimg->gameObject().SetActive(ischeck);
}
