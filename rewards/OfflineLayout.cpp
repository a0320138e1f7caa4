#include "rewards/OfflineLayout.h"

#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::AddButton;
using ScreenParts::AddText;
using ScreenParts::MakeChild;

constexpr Rect kPanel{40.f, 300.f, 640.f, 700.f};
constexpr Rect kTitle{70.f, 320.f, 580.f, 80.f};
constexpr Rect kAmount{70.f, 410.f, 580.f, 170.f};
constexpr Rect kPackageArea{70.f, 600.f, 580.f, 110.f};
constexpr Rect kUpgradeButton{160.f, 610.f, 400.f, 90.f};
constexpr Rect kOwnedNote{70.f, 610.f, 580.f, 90.f};
constexpr Rect kAdButton{70.f, 740.f, 280.f, 110.f};
constexpr Rect kDiamondButton{370.f, 740.f, 280.f, 110.f};
constexpr Rect kCloseButton{210.f, 870.f, 300.f, 100.f};

}  // namespace

offlineUI& OfflineLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, offlineUI::kName, MessageBoxUtility::kCategory, kPanel);
    auto& ui = screen.AddComponent<offlineUI>();
    auto& root = screen.transform();
    // The dimmed background takes the taps around the panel, so nothing in the park opens under the screen.
    ScreenParts::MakeChild(engine, screen.transform(), "backdrop", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    ui.titleText = &AddText(engine, root, "titleText", kTitle);
    ui.titleText->fontSize = 44;
    ui.offlinegold = &AddText(engine, root, "offlinegold", kAmount);
    ui.nonpaymentTr = &MakeChild(engine, root, "nonpaymentTr", kPackageArea);
    ui.upgradeBtn = &AddButton(engine, ui.nonpaymentTr->transform(), "upgradeBtn", kUpgradeButton, "");
    ui.paymentTr = &MakeChild(engine, root, "paymentTr", kPackageArea);
    ui.ownedText = &AddText(engine, ui.paymentTr->transform(), "ownedText", kOwnedNote);
    ui.ownedText->fontSize = 26;
    ui.watchADBtn = &AddButton(engine, root, "watchADBtn", kAdButton, "");
    ui.diamondBtn = &AddButton(engine, root, "diamondBtn", kDiamondButton, "");
    ui.closeBtn = &AddButton(engine, root, "closeBtn", kCloseButton, "");
    return ui;
}
