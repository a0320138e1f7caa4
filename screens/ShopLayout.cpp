#include "screens/ShopLayout.h"

#include "platform/ui/RecyclingScrollView.h"
#include "screens/ScreenFrame.h"
#include "screens/ShopCell.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenFrame::AddItemPicture;
using ScreenFrame::AddPlate;
using ScreenParts::AddText;

constexpr Rect kGrid{30.f, 200.f, 660.f, 620.f};
// The grid's cells: the view's width less its two margins of 10, three across.
constexpr float kCellWidth = (kGrid.width - 20.f) / 3.f;
constexpr float kCellHeight = static_cast<float>(shopUI::kCellSize);
constexpr Rect kDialog{60.f, 300.f, 600.f, 680.f};
constexpr Rect kDialogTitle{90.f, 320.f, 470.f, 70.f};
constexpr Rect kDialogClose{575.f, 315.f, 70.f, 70.f};
constexpr Rect kDialogPicture{235.f, 400.f, 250.f, 230.f};
constexpr Rect kDialogText{90.f, 645.f, 540.f, 180.f};
// In the detail, the description leaves room under it for what the entry holds and costs.
constexpr Rect kDetailText{90.f, 640.f, 540.f, 120.f};
constexpr Rect kDetailContents{90.f, 765.f, 540.f, 75.f};
constexpr Rect kDialogButton{210.f, 850.f, 300.f, 100.f};

platform::GameObject& AddCell(platform::Engine& engine, platform::Transform& grid) {
    platform::GameObject& cell =
        ScreenFrame::MakeRowTemplate(engine, grid, "ShopCell", {0.f, 0.f, kCellWidth, kCellHeight});
    auto& at = cell.transform();
    AddPlate(engine, at, "bg", {4.f, 4.f, kCellWidth - 8.f, kCellHeight - 8.f});
    AddItemPicture(engine, at, "shopitemImg", {kCellWidth / 2.f - 55.f, 14.f, 110.f, 105.f}, "");
    AddText(engine, at, "title", {8.f, 122.f, kCellWidth - 16.f, 60.f}).fontSize = 24;
    AddItemPicture(engine, at, "icon", {24.f, 188.f, 34.f, 34.f}, "diamond_icon");
    AddText(engine, at, "count", {60.f, 184.f, kCellWidth - 80.f, 42.f}).fontSize = 28;
    ScreenParts::MakeChild(engine, at, "clickAction", {4.f, 4.f, kCellWidth - 8.f, kCellHeight - 8.f})
        .AddComponent<platform::OnClickAction>();
    cell.AddComponent<ShopCell>();
    return cell;
}

shopUI* MakeList(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenFrame::MakeDialog(engine, canvas, shopUI::kName, ScreenFrame::kPanel);
    auto& list = screen.AddComponent<shopUI>();
    list.closeBtn = &ScreenFrame::AddTitleAndClose(engine, screen.transform(), "shop_title");
    platform::GameObject& grid = ScreenParts::MakeChild(engine, screen.transform(), "scrollView", kGrid);
    // The template is a child of the grid it serves, and the grid view and the scroll view that
    // takes the items sit on the same object.
    grid.AddComponent<platform::RecyclingGridView>().rowTemplate = &AddCell(engine, grid.transform());
    list.scrollView = &grid.AddComponent<Velkor::UI::ScrollView::InfiniteGridScrollView>();
    return &list;
}

shopdetailUI* MakeDetail(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenFrame::MakeDialog(engine, canvas, shopdetailUI::kName, kDialog);
    auto& detail = screen.AddComponent<shopdetailUI>();
    auto& at = screen.transform();
    detail.shoptitle = &AddText(engine, at, "shoptitle", kDialogTitle);
    detail.shoptitle->fontSize = 36;
    detail.closeBtn = &ScreenParts::AddButton(engine, at, "closeBtn", kDialogClose, "X");
    detail.shopImg = &AddItemPicture(engine, at, "shopImg", kDialogPicture, "");
    detail.shopText = &AddText(engine, at, "shopText", kDetailText);
    detail.shopText->fontSize = 26;
    detail.contentText = &AddText(engine, at, "contentText", kDetailContents);
    detail.contentText->fontSize = 24;
    detail.contentText->color = {250, 210, 80, 255};
    detail.buyBtn = &ScreenFrame::AddTranslatedButton(engine, at, "buyBtn", kDialogButton, "shop_take");
    return &detail;
}

// Uses the detail dialog's frame but splits the title area in two: a small fixed heading from 320
// to 370, then the offer's own title from 375 to 435, which ends above the picture at 445.
saleUI* MakeSale(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenFrame::MakeDialog(engine, canvas, saleUI::kName, kDialog);
    auto& sale = screen.AddComponent<saleUI>();
    auto& at = screen.transform();
    ScreenFrame::AddTranslated(engine, at, "heading", {90.f, 320.f, 470.f, 50.f}, "sale_title", 28);
    sale.closeBtn = &ScreenParts::AddButton(engine, at, "closeBtn", kDialogClose, "X");
    sale.title = &AddText(engine, at, "title", {90.f, 375.f, 540.f, 60.f});
    sale.title->fontSize = 36;
    sale.itemimg = &AddItemPicture(engine, at, "itemimg", {260.f, 445.f, 200.f, 190.f}, "");
    sale.desc = &AddText(engine, at, "desc", kDialogText);
    sale.desc->fontSize = 28;
    sale.buyBtn = &ScreenFrame::AddTranslatedButton(engine, at, "buyBtn", kDialogButton, "sale_view");
    return &sale;
}

}  // namespace

// The returned struct holds plain pointers to components that live on objects in the engine's
// scene, so copying or dropping it does not affect the screens.
ShopLayout ShopLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    ShopLayout layout;
    layout.shop = MakeList(engine, canvas);
    layout.detail = MakeDetail(engine, canvas);
    layout.sale = MakeSale(engine, canvas);
    return layout;
}
