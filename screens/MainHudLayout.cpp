/*
 * Assembles the HUD in one pass: the screen, the balances, the offer buttons, the link buttons
 * from a table and the hidden developer buttons. All buttons go through AddButton, which lays out
 * picture and text from the button's rect. OpensScreen then ties a press to a screen name. Widgets
 * that mainUI has a field for are stored in it by pointer, while the link buttons are wired up
 * completely here and leave nothing behind in it.
 */
#include "screens/MainHudLayout.h"

#include <string>
#include <utility>

#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Picture.h"
#include "services/AssetBundleDocument.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"
#include "ui/TranslatedText.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;
using ScreenParts::MakeChild;

constexpr Rect kGoldIcon{20.f, 20.f, 56.f, 56.f};
constexpr Rect kGoldText{84.f, 20.f, 330.f, 56.f};
constexpr Rect kDiamondIcon{430.f, 20.f, 56.f, 56.f};
constexpr Rect kDiamondText{494.f, 20.f, 206.f, 56.f};
// The name ends at y 130 and the diamond text at x 700, both inside the plate below, which reaches
// y 134 and x 710; a longer or lower text needs a larger plate.
constexpr Rect kNameText{20.f, 86.f, 400.f, 44.f};
// A dark plate behind the balances and the name keeps them readable over any part of the park.
constexpr Rect kBalancesPlate{10.f, 12.f, 700.f, 122.f};
// The last number is the alpha, 150 of 255, so the park still shows through the plate.
constexpr platform::Color kPlateColor{20, 30, 40, 150};
constexpr Rect kArrivedButton{10.f, 300.f, 120.f, 120.f};
constexpr Rect kBillingButton{10.f, 440.f, 120.f, 120.f};
constexpr Rect kTestButton{10.f, 600.f, 120.f, 100.f};
constexpr Rect kTest2Button{10.f, 720.f, 120.f, 100.f};
constexpr Rect kSaleButton{590.f, 160.f, 120.f, 120.f};
constexpr Rect kPackageButton{590.f, 300.f, 120.f, 120.f};

constexpr float kLabelHeight = 40.f;
constexpr int kLabelFontSize = 24;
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
    // The children are placed with canvas coordinates, so their rects start from rect.x and rect.y
    // rather than from zero.
    platform::GameObject& object = MakeChild(engine, parent, std::move(name), rect);
    if (!icon.empty()) {
        // The picture is a square in the space above the text, with 5 units free over and under
        // it. For a button of 120 x 120 the side is 120 - 40 - 10 = 70, set 25 from the left, and
        // the text starts 80 down.
        const float side = rect.height - kLabelHeight - 10.f;
        AddIcon(engine, object.transform(), {rect.x + (rect.width - side) / 2.f, rect.y + 5.f, side, side},
                icon);
    }
    platform::Text& text = AddText(engine, object.transform(), textName,
                                   {rect.x, rect.y + rect.height - kLabelHeight, rect.width, kLabelHeight});
    text.fontSize = kLabelFontSize;
    // An empty label leaves the text without a translation, so that other code can write to it and
    // no language change overwrites it.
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

// The subscription ends with the button.
void OpensScreen(platform::Button& button, std::string screen) {
    // The lambda owns its copy of the name. The registry is asked at the press, not here, so the
    // target screen may be built after the HUD.
    button.gameObject().Disposables().Add(button.onClick().Subscribe([screen = std::move(screen)](
                                                                         const platform::Unit&) {
        platform::ScreenRegistry::Current().ShowUiElement(screen, MessageBoxUtility::kCategory, true, false);
    }));
}

platform::GameObject& MakeScreen(platform::Engine& engine, platform::Transform* canvas) {
    // The pointer to the UIElement is used unchecked below, so ScreenParts::MakeScreen has to put
    // that component on the object.
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, mainUI::kName,
                                                           MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    screen.GetComponent<platform::UIElement>()->startHidden = false;  // the HUD is on screen from the start of play
    return screen;
}

void AddBalances(platform::Engine& engine, platform::Transform& screen, mainUI& hud) {
    // The plate is added before its siblings so that it lies behind them; moved further down, it
    // would cover the balances.
    MakeChild(engine, screen, "balancesPlate", kBalancesPlate).AddComponent<platform::Picture>().color = kPlateColor;
    // Both balance icons are children named "icon" of the same parent, so the name alone can't
    // tell them apart.
    AddIcon(engine, screen, kGoldIcon, "gold_icon");
    hud.goldTxt = &AddText(engine, screen, "goldTxt", kGoldText);
    AddIcon(engine, screen, kDiamondIcon, "diamond_icon");
    hud.diamondTxt = &AddText(engine, screen, "diamondTxt", kDiamondText);
    hud.nameTxt = &AddText(engine, screen, "nameTxt", kNameText);
    // The player's name is shown as typed, on one line, however long it is.
    hud.nameTxt->richText = false;
    hud.nameTxt->ellipsis = true;
}

void AddOfferButtons(platform::Engine& engine, platform::Transform& screen, mainUI& hud) {
    // The same constant names the object and the screen it opens, which keeps the two from
    // drifting apart.
    hud.arrivedBtn =
        &AddLabelledButton(engine, screen, MainHudLayout::kArrivedScreen, kArrivedButton, "hud_adarrived", "customer_package");
    OpensScreen(*hud.arrivedBtn, MainHudLayout::kArrivedScreen);
    hud.billingBtn =
        &AddLabelledButton(engine, screen, MainHudLayout::kBillingScreen, kBillingButton, "hud_adbilling", "gold_icon");
    OpensScreen(*hud.billingBtn, MainHudLayout::kBillingScreen);
    // No label term is given, as this text shows a countdown; its child is named "text" instead of
    // "label".
    hud.saleBtn = &AddButton(engine, screen, MainHudLayout::kSaleScreen, kSaleButton, "text", "", "sale_diamond_1");
    OpensScreen(*hud.saleBtn, MainHudLayout::kSaleScreen);
    // Only built and stored in the HUD: no click subscription is made for it here, unlike the
    // three buttons above.
    hud.packageBtn =
        &AddLabelledButton(engine, screen, MainHudLayout::kPackageScreen, kPackageButton, "hud_shopdetail", "beginner_package");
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
    AddOfferButtons(engine, screen.transform(), hud);
    for (const Link& link : kLinks) {
        // A new entry in kLinks is enough for another button, as name, place, words, picture and
        // target all come from the table.
        OpensScreen(
            AddLabelledButton(engine, screen.transform(), link.screen, link.rect, link.label, link.icon),
            link.screen);
    }
    AddDeveloperButtons(engine, screen.transform(), hud);
    return hud;
}
