#include "screens/DiamondShopLayout.h"

#include "platform/ui/RecyclingScrollView.h"
#include "screens/BuyQuantity.h"
#include "screens/ScreenFrame.h"
#include "screens/diamondUpgradeCell.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;

constexpr Rect kGrid{30.f, 200.f, 660.f, 620.f};
// Beside the close button, over the end of the title's row.
constexpr Rect kQuantity{505.f, ScreenFrame::kCloseButton.y, 100.f, ScreenFrame::kCloseButton.height};
// Three columns share the grid's width less 20 units: (660 - 20) / 3 is about 213.3 for each cell.
constexpr float kCellWidth = (kGrid.width - 20.f) / 3.f;
constexpr float kCellHeight = static_cast<float>(diamondshopUI::kCellSize);

platform::GameObject& AddCell(platform::Engine& engine, platform::Transform& grid) {
    platform::GameObject& cell =
        ScreenFrame::MakeRowTemplate(engine, grid, "diamondUpgradeCell", {0.f, 0.f, kCellWidth, kCellHeight});
    auto& at = cell.transform();
    ScreenFrame::AddPlate(engine, at, "bg", {4.f, 4.f, kCellWidth - 8.f, kCellHeight - 8.f});
    ScreenFrame::AddItemPicture(engine, at, "skillimg", {kCellWidth / 2.f - 32.f, 8.f, 64.f, 60.f}, "");
    // Room for a name of three lines.
    AddText(engine, at, "name", {6.f, 70.f, kCellWidth - 12.f, 80.f}).fontSize = 22;
    AddText(engine, at, "desc", {6.f, 152.f, kCellWidth - 12.f, 32.f}).fontSize = 20;
    platform::Button& button =
        ScreenParts::AddButton(engine, at, "upgradeBtn", {26.f, 188.f, kCellWidth - 52.f, 52.f}, "");
    // Two lines: the price of the chosen quantity over the level it leads to.
    button.transform().Find("label")->gameObject().GetComponent<platform::Text>()->fontSize = 20;
    ScreenFrame::AddItemPicture(engine, button.transform(), "icon", {32.f, 196.f, 36.f, 36.f}, "diamond_icon");
    cell.AddComponent<diamondUpgradeCell>();
    return cell;
}

}  // namespace

diamondshopUI& DiamondShopLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenFrame::MakeDialog(engine, canvas, diamondshopUI::kName, ScreenFrame::kPanel);
    auto& upgrades = screen.AddComponent<diamondshopUI>();
    upgrades.closeBtn = &ScreenFrame::AddTitleAndClose(engine, screen.transform(), "diamondshop_title");
    BuyQuantity::AddToggle(engine, screen.transform(), kQuantity);
    platform::GameObject& grid = ScreenParts::MakeChild(engine, screen.transform(), "scrollView", kGrid);
    grid.AddComponent<platform::RecyclingGridView>().rowTemplate = &AddCell(engine, grid.transform());
    upgrades.scrollView = &grid.AddComponent<Velkor::UI::ScrollView::InfiniteGridScrollView>();
    return upgrades;
}
