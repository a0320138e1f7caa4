/*
 * Finds a shop entry, by granted package or by key, and passes it to the registered shop detail
 * dialog. A missing table, entry or dialog ends the call quietly.
 */
#include "rewards/RewardShops.h"

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "screens/shopdetailUI.h"
#include "tables/TableManager.h"
#include "ui/MessageBoxUtility.h"

namespace RewardShops {
namespace {

// Uses the first dialog registered under the name. SetData receives a shared handle to the entry,
// so the row is not copied.
void Open(std::shared_ptr<ShopTable::Data> entry) {
    if (!entry) return;
    const auto dialogs =
        platform::ScreenRegistry::Current().GetUiElements(shopdetailUI::kName, MessageBoxUtility::kCategory);
    if (dialogs.empty()) return;
    if (auto* dialog = dialogs.front()->gameObject().GetComponent<shopdetailUI>()) dialog->SetData(std::move(entry));
}

}  // namespace

void OpenPackage(EPaymentType package) {
    const auto& rows = Singleton<TableManager>::Instance().ShopTable;
    if (!rows) return;
    for (const auto& [key, entry] : *rows) {
        // Stops at the first match, so with two entries for one package the table's order decides.
        if (entry->limitkey == static_cast<int32_t>(package)) return Open(entry);
    }
}

void OpenEntry(int key) {
    const auto& rows = Singleton<TableManager>::Instance().ShopTable;
    if (!rows) return;
    if (const auto* entry = rows->find(key)) Open(*entry);
}

}  // namespace RewardShops
