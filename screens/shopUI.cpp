/*
 * Fills a grid with diamond packs from the shop table, each time the screen is shown and whenever
 * another screen calls Refresh, so a pack marked as bought drops out on the next pass.
 */
#include "screens/shopUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "tables/TableManager.h"

void shopUI::Init() {
    UIBase::Init();
    if (scrollView != nullptr) scrollView->Init(kCellSize, kAcross);
    if (closeBtn != nullptr)
        gameObject().Disposables().Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

void shopUI::AfterShow() {
    UIBase::AfterShow();
    Refresh();
}

void shopUI::Refresh() {
    if (scrollView == nullptr) return;
    // Emptied before the table is checked, so a missing table leaves no old packs behind.
    scrollView->ClearItemData();
    const auto& rows = Singleton<TableManager>::Instance().ShopTable;
    if (!rows) return;
    for (const auto& [key, entry] : *rows)
        if (entry->tabtype == EShopTabType::Diamond && entry->isshop && !entry->buycash) scrollView->AddItemData(entry);
}
