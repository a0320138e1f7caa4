#include "rewards/FieldShopLayout.h"

#include "rewards/RewardScreenParts.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using namespace RewardScreenParts;

constexpr Rect kPanel{60.f, 300.f, 600.f, 700.f};
constexpr Rect kShopPicture{285.f, 400.f, 150.f, 150.f};
constexpr Rect kDesc{90.f, 560.f, 540.f, 110.f};
constexpr Rect kCoin{170.f, 690.f, 70.f, 70.f};
constexpr Rect kCount{250.f, 690.f, 300.f, 70.f};
constexpr Rect kPanelRow{60.f, 790.f, 600.f, 190.f};
constexpr Rect kNoadsText{90.f, 790.f, 540.f, 80.f};
constexpr Rect kLeftButton{90.f, 880.f, 260.f, 90.f};
constexpr Rect kRightButton{370.f, 880.f, 260.f, 90.f};
// Centred on x 360 like the panel: 185 + 350 / 2 = 360. The left and right buttons fill the same
// height, 90 to 350 and 370 to 630, so the two sets cannot be shown at once without overlapping.
constexpr Rect kMiddleButton{185.f, 880.f, 350.f, 90.f};

}  // namespace

fieldshopUI& FieldShopLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    Dialog dialog = MakeDialog(engine, canvas, fieldshopUI::kName, kPanel);
    platform::Transform& screen = dialog.screen.transform();
    auto& ui = dialog.screen.AddComponent<fieldshopUI>();
    ui.title = &dialog.title;
    ui.shopImg = &AddPicture(engine, screen, "shopImg", kShopPicture, "");
    ui.desc = &AddLabel(engine, screen, "desc", kDesc, 28);
    AddPicture(engine, screen, "coin", kCoin, "gold_icon");
    ui.countText = &AddLabel(engine, screen, "countText", kCount, 44);
    ui.countText->color = {250, 210, 80, 255};
    ui.adsTr = &ScreenParts::MakeChild(engine, screen, "adsTr", kPanelRow);
    ui.watchAdBtn = &ScreenParts::AddButton(engine, ui.adsTr->transform(), "watchAdBtn", kLeftButton, "");
    TranslatedLabel(*ui.watchAdBtn, "fieldshop_watch_ad");
    ui.hireBtn = &ScreenParts::AddButton(engine, ui.adsTr->transform(), "hireBtn", kRightButton, "");
    ui.noadsTr = &ScreenParts::MakeChild(engine, screen, "noadsTr", kPanelRow);
    ui.noadsText = &AddLabel(engine, ui.noadsTr->transform(), "noadsText", kNoadsText, 28);
    ui.getBtn = &ScreenParts::AddButton(engine, ui.noadsTr->transform(), "getBtn", kMiddleButton, "");
    ui.noadsTr->SetActive(false);  // until a shop is shown: one of the two panels, never both
    TranslatedLabel(*ui.getBtn, "fieldshop_get");
    return ui;
}
