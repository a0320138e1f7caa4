/*
 * Fills the scrolling list of diamond upgrades from the table whenever the screen is shown. Init
 * sets the view's cell size and columns once, and Refresh rebuilds the items.
 */
#include "screens/diamondshopUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "tables/TableManager.h"

void diamondshopUI::Init() {
    UIBase::Init();
    if (scrollView != nullptr) scrollView->Init(kCellSize, kAcross);
    if (closeBtn != nullptr)
        gameObject().Disposables().Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

void diamondshopUI::AfterShow() {
    UIBase::AfterShow();
    Refresh();
}

void diamondshopUI::Refresh() {
    if (scrollView == nullptr) return;
    // Cleared first so that reopening the screen does not add the rows twice; a missing table then
    // leaves an empty list.
    scrollView->ClearItemData();
    const auto& rows = Singleton<TableManager>::Instance().DiamondShopTable;
    if (!rows) return;
    // The row under kReservedKey is left out of the list.
    for (const auto& [key, upgrade] : *rows)
        if (key != kReservedKey) scrollView->AddItemData(upgrade);
}
