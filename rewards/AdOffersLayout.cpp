/*
 * Builds the two ad offer screens from a shared dialog, with a picture, a text and buttons, and
 * hands the widgets to the screen components through their pointers. Those pointers must be filled
 * before a component's Init runs, because Init subscribes only to buttons that are set. The hud
 * pointer is left for the caller; while it is null, closing a screen leaves the HUD's button as it
 * is.
 */
#include "rewards/AdOffersLayout.h"

#include "rewards/RewardScreenParts.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using namespace RewardScreenParts;

// Each rect is x, y, width, height. Picture and middle button share the panel's centre line: 60 +
// 300, 285 + 75 and 185 + 175 all give 360.
constexpr Rect kPanel{60.f, 360.f, 600.f, 560.f};
constexpr Rect kPicture{285.f, 460.f, 150.f, 150.f};
constexpr Rect kText{90.f, 620.f, 540.f, 130.f};
constexpr Rect kLeftButton{90.f, 790.f, 260.f, 90.f};
constexpr Rect kRightButton{370.f, 790.f, 260.f, 90.f};
constexpr Rect kMiddleButton{185.f, 790.f, 350.f, 90.f};

platform::Button& AddButton(platform::Engine& engine, platform::Transform& parent, const char* name, Rect rect,
                            const char* term) {
    // Created with an empty text; the label comes from the translation term.
    platform::Button& button = ScreenParts::AddButton(engine, parent, name, rect, "");
    TranslatedLabel(button, term);
    return button;
}

}  // namespace

ADArrivedUI& AdOffersLayout::CreateArrived(platform::Engine& engine, platform::Transform* canvas) {
    Dialog dialog = MakeDialog(engine, canvas, ADArrivedUI::kName, kPanel);
    platform::Transform& screen = dialog.screen.transform();
    auto& ui = dialog.screen.AddComponent<ADArrivedUI>();
    Translated(dialog.title, "adarrived_title");
    AddPicture(engine, screen, "bus", kPicture, "bus");
    // No term is set here, because the text contains the drawn number and AfterShow writes it.
    ui.customerText = &AddLabel(engine, screen, "customerText", kText, 30);
    // adsTr and noadsTr cover the same strip of the panel, and Refresh shows one of them at a
    // time. The buttons inside keep the panel's coordinates and are not offsets from the strip.
    ui.adsTr = &ScreenParts::MakeChild(engine, screen, "adsTr", {kPanel.x, kLeftButton.y, kPanel.width, 90.f});
    ui.watchAdBtn = &AddButton(engine, ui.adsTr->transform(), "watchAdBtn", kLeftButton, "reward_watch_ad");
    ui.buyMarketerBtn =
        &AddButton(engine, ui.adsTr->transform(), "buyMarketerBtn", kRightButton, "customer_package");
    ui.noadsTr = &ScreenParts::MakeChild(engine, screen, "noadsTr", {kPanel.x, kMiddleButton.y, kPanel.width, 90.f});
    ui.getBtn = &AddButton(engine, ui.noadsTr->transform(), "getBtn", kMiddleButton, "adarrived_get");
    return ui;
}

ADBillingUI& AdOffersLayout::CreateBilling(platform::Engine& engine, platform::Transform* canvas) {
    Dialog dialog = MakeDialog(engine, canvas, ADBillingUI::kName, kPanel);
    platform::Transform& screen = dialog.screen.transform();
    auto& ui = dialog.screen.AddComponent<ADBillingUI>();
    Translated(dialog.title, "adbilling_title");
    AddPicture(engine, screen, "cashier", kPicture, "cashier");
    // This text has no number to fill in, so the component keeps no pointer to it.
    Translated(AddLabel(engine, screen, "desc", kText, 30), "adbilling_desc");
    ui.watchAdBtn = &AddButton(engine, screen, "watchAdBtn", kMiddleButton, "reward_watch_ad");
    return ui;
}
