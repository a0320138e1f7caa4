#include "screens/MainHudLayout.h"

#include <string>
#include <utility>

#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Tooltip.h"
#include "services/AssetBundleDocument.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"
#include "ui/TranslatedText.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;
using ScreenParts::MakeChild;

// Every rectangle is in layout units of the part of the window it is pinned to (MainHudLayout.h).
// Top-left: the balances and the name on an opaque plate, then the left column.
constexpr Rect kBalancesPlate{8.f, 8.f, 440.f, 84.f};
constexpr platform::Color kPlateColor{20, 30, 40, 255};
constexpr Rect kGoldIcon{18.f, 14.f, 32.f, 32.f};
constexpr Rect kGoldText{56.f, 10.f, 236.f, 40.f};
constexpr Rect kDiamondIcon{300.f, 14.f, 32.f, 32.f};
constexpr Rect kDiamondText{338.f, 10.f, 104.f, 40.f};
constexpr Rect kNameText{18.f, 52.f, 424.f, 34.f};
constexpr Rect kArrivedButton{8.f, 106.f, MainHudLayout::kSideButton, MainHudLayout::kSideButton};
constexpr Rect kBillingButton{8.f, 198.f, MainHudLayout::kSideButton, MainHudLayout::kSideButton};
constexpr Rect kTestButton{8.f, 420.f, MainHudLayout::kSideButton, 40.f};
constexpr Rect kTest2Button{8.f, 466.f, MainHudLayout::kSideButton, 40.f};
// Right edge: the offers, pinned by the column's middle to the window's right edge.
constexpr Rect kSaleButton{708.f, 0.f, MainHudLayout::kSideButton, MainHudLayout::kSideButton};
constexpr Rect kPackageButton{708.f, 92.f, MainHudLayout::kSideButton, MainHudLayout::kSideButton};

constexpr float kLabelHeight = 26.f;
constexpr int kLabelFontSize = 16;
constexpr int kCountdownFontSize = 14;
constexpr int kBalanceFontSize = 28;
constexpr int kNameFontSize = 20;
constexpr int kItemBundle = static_cast<int>(EAssetBundle::item);

void AddIcon(platform::Engine& engine, platform::Transform& parent, Rect rect, const std::string& sprite) {
    // The sprite is a name paired with the number of its bundle, so a picture from another bundle
    // can't be shown through this helper.
    MakeChild(engine, parent, "icon", rect).AddComponent<platform::Picture>().sprite = {sprite, kItemBundle};
}

// A button with its text child along the bottom edge and, when it has one, its picture centred above.
platform::Button& AddButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                            Rect rect, const std::string& textName, const std::string& label,
                            const std::string& icon) {
    platform::GameObject& object = MakeChild(engine, parent, std::move(name), rect);
    if (!icon.empty()) {
        const float side = rect.height - kLabelHeight - 8.f;
        AddIcon(engine, object.transform(), {rect.x + (rect.width - side) / 2.f, rect.y + 4.f, side, side},
                icon);
    }
    platform::Text& text = AddText(engine, object.transform(), textName,
                                   {rect.x, rect.y + rect.height - kLabelHeight, rect.width, kLabelHeight});
    text.fontSize = kLabelFontSize;
    text.ellipsis = true;  // a label longer than its button is shortened inside it
    if (!label.empty()) {
        // The label is a translation term, in the player's language from the start and after every change.
        text.gameObject().AddComponent<TranslatedText>(label).Apply();
    }
    return object.AddComponent<platform::Button>();
}

platform::Button& AddLabelledButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                    Rect rect, const std::string& label, const std::string& icon) {
    // The text child is called "label" here; the sale button calls AddButton directly because its
    // text has another name.
    return AddButton(engine, parent, std::move(name), rect, "label", label, icon);
}

// The line the button explains itself with under the pointer: the term "hud_tip_" and the screen it opens.
void Explains(platform::Button& button) {
    button.gameObject().AddComponent<platform::Tooltip>().term = "hud_tip_" + button.gameObject().name;
}

// The subscription ends with the button.
void OpensScreen(platform::Button& button, std::string screen) {
    Explains(button);
    button.gameObject().Disposables().Add(button.onClick().Subscribe([screen = std::move(screen)](
                                                                         const platform::Unit&) {
        platform::ScreenRegistry::Current().ShowUiElement(screen, MessageBoxUtility::kCategory, true, false);
    }));
}

platform::GameObject& MakeScreen(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, mainUI::kName,
                                                           MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    screen.GetComponent<platform::UIElement>()->startHidden = false;  // the HUD is on screen from the start of play
    ScreenParts::Pin(screen, 0.f, 0.f, 0.f, 0.f);  // the top-left part: the window's own layout units
    return screen;
}

void AddBalances(platform::Engine& engine, platform::Transform& screen, mainUI& hud) {
    platform::GameObject& plate = MakeChild(engine, screen, "balancesPlate", kBalancesPlate);
    plate.AddComponent<platform::Picture>().color = kPlateColor;
    // What the figures are, and what the letters of a large amount stand for ("1.5 A").
    plate.AddComponent<platform::Tooltip>().term = "hud_tip_balances";
    AddIcon(engine, screen, kGoldIcon, "gold_icon");
    hud.goldTxt = &AddText(engine, screen, "goldTxt", kGoldText);
    hud.goldTxt->fontSize = kBalanceFontSize;
    AddIcon(engine, screen, kDiamondIcon, "diamond_icon");
    hud.diamondTxt = &AddText(engine, screen, "diamondTxt", kDiamondText);
    hud.diamondTxt->fontSize = kBalanceFontSize;
    hud.nameTxt = &AddText(engine, screen, "nameTxt", kNameText);
    hud.nameTxt->fontSize = kNameFontSize;
    // The player's name is shown as typed, on one line, however long it is.
    hud.nameTxt->richText = false;
    hud.nameTxt->ellipsis = true;
}

// A part of the HUD pinned to the window by the design point (pinX, pinY) at the window's point (ax, ay).
platform::Transform& AddPart(platform::Engine& engine, platform::Transform& screen, std::string name, float ax,
                             float ay, float pinX, float pinY) {
    platform::GameObject& part = engine.CreateGameObject(std::move(name), &screen);
    ScreenParts::Pin(part, ax, ay, pinX, pinY);
    return part.transform();
}

void AddOfferButtons(platform::Engine& engine, platform::Transform& screen, platform::Transform& right, mainUI& hud) {
    hud.arrivedBtn =
        &AddLabelledButton(engine, screen, MainHudLayout::kArrivedScreen, kArrivedButton, "hud_adarrived", "customer_package");
    OpensScreen(*hud.arrivedBtn, MainHudLayout::kArrivedScreen);
    hud.billingBtn =
        &AddLabelledButton(engine, screen, MainHudLayout::kBillingScreen, kBillingButton, "hud_adbilling", "gold_icon");
    OpensScreen(*hud.billingBtn, MainHudLayout::kBillingScreen);
    hud.saleBtn = &AddButton(engine, right, MainHudLayout::kSaleScreen, kSaleButton, "text", "", "sale_diamond_1");
    // The countdown ("1d 23:59:59") is the widest label: a size smaller keeps it whole inside the button.
    hud.saleBtn->transform().Find("text")->gameObject().GetComponent<platform::Text>()->fontSize = kCountdownFontSize;
    OpensScreen(*hud.saleBtn, MainHudLayout::kSaleScreen);
    hud.packageBtn =
        &AddLabelledButton(engine, right, MainHudLayout::kPackageScreen, kPackageButton, "hud_shopdetail", "beginner_package");
    Explains(*hud.packageBtn);  // the HUD opens the package's details itself
}

// Kept in the build for reminder checks on a device, but out of the players' way.
void AddDeveloperButtons(platform::Engine& engine, platform::Transform& screen, mainUI& hud) {
    // Inactive buttons are still built, so hud.test and hud.test2 point to real objects.
    hud.test = &AddLabelledButton(engine, screen, "test", kTestButton, "hud_remind", "");
    hud.test->gameObject().SetActive(false);
    hud.test2 = &AddLabelledButton(engine, screen, "test2", kTest2Button, "hud_noremind", "");
    hud.test2->gameObject().SetActive(false);
}

}  // namespace

mainUI& MainHudLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = MakeScreen(engine, canvas);
    auto& hud = screen.AddComponent<mainUI>();
    AddBalances(engine, screen.transform(), hud);
    platform::Transform& right =
        AddPart(engine, screen.transform(), "rightEdge", 1.f, 0.5f, kRightColumn.x + kRightColumn.width,
                kRightColumn.y + kRightColumn.height / 2.f);
    platform::Transform& bottom = AddPart(engine, screen.transform(), "bottomBar", 0.5f, 1.f,
                                          kBottomBar.x + kBottomBar.width / 2.f, kBottomBar.y + kBottomBar.height);
    AddOfferButtons(engine, screen.transform(), right, hud);
    for (const Link& link : kLinks) {
        platform::Transform& part = link.rect.y >= kBottomBar.y ? bottom : right;
        OpensScreen(AddLabelledButton(engine, part, link.screen, link.rect, link.label, link.icon), link.screen);
    }
    AddDeveloperButtons(engine, screen.transform(), hud);
    return hud;
}
