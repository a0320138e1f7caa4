/*
 * Takes the shared frame from MakeDialog, adds a doublerewardUI to its screen and stores there the
 * widgets that change while the game runs. The title, the coin and the description get their
 * sprite or translation term here and are not stored in the component.
 */
#include "rewards/DoubleRewardLayout.h"

#include "rewards/RewardScreenParts.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using namespace RewardScreenParts;

constexpr Rect kPanel{60.f, 300.f, 600.f, 680.f};
constexpr Rect kCoin{285.f, 400.f, 150.f, 150.f};
constexpr Rect kDesc{90.f, 560.f, 540.f, 130.f};
constexpr Rect kTime{160.f, 700.f, 400.f, 60.f};
constexpr Rect kGauge{120.f, 780.f, 400.f, 40.f};
constexpr Rect kGaugeText{530.f, 770.f, 100.f, 60.f};
constexpr Rect kButton{185.f, 860.f, 350.f, 90.f};

}  // namespace

doublerewardUI& DoubleRewardLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    Dialog dialog = MakeDialog(engine, canvas, doublerewardUI::kName, kPanel);
    platform::Transform& screen = dialog.screen.transform();
    auto& ui = dialog.screen.AddComponent<doublerewardUI>();
    Translated(dialog.title, "doublereward_title");
    AddPicture(engine, screen, "coin", kCoin, "gold");
    Translated(AddLabel(engine, screen, "desc", kDesc, 28), "doublereward_desc");
    ui.remaintime = &AddLabel(engine, screen, "remaintime", kTime, 44);
    ui.remaintime->color = {250, 210, 80, 255};
    ui.gauge = &ScreenParts::MakeChild(engine, screen, "gauge", kGauge).AddComponent<platform::Slider>();
    ui.gaugeText = &AddLabel(engine, screen, "gaugeText", kGaugeText, 32);
    ui.adsBtn = &ScreenParts::AddButton(engine, screen, "adsBtn", kButton, "");
    TranslatedLabel(*ui.adsBtn, "doublereward_ads");
    // Has the same rect as adsBtn. doublerewardUI::Refresh shows the ad button below kAdsPerDay
    // and this one from kAdsPerDay on, so a refresh leaves at most one of them in the place.
    ui.getBtn = &ScreenParts::AddButton(engine, screen, "getBtn", kButton, "");
    TranslatedLabel(*ui.getBtn, "doublereward_get");
    return ui;
}
