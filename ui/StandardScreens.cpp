#include "ui/StandardScreens.h"

#include <string>

#include "economy/PlayerNotices.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/RectArea.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"
#include "ui/TutorialScreen.h"

namespace {

using platform::Rect;
using ScreenParts::AddButton;
using ScreenParts::AddText;
using ScreenParts::kFullScreen;
using ScreenParts::MakeChild;

constexpr Rect kBoxPanel{60.f, 440.f, 600.f, 400.f};
constexpr Rect kBoxMessage{90.f, 470.f, 540.f, 230.f};
constexpr Rect kOkButton{260.f, 720.f, 200.f, 90.f};
constexpr Rect kYesButton{110.f, 720.f, 200.f, 90.f};
constexpr Rect kNoButton{410.f, 720.f, 200.f, 90.f};
constexpr Rect kToastPanel{110.f, 1000.f, 500.f, 100.f};
constexpr Rect kItemToastPanel{210.f, 500.f, 300.f, 300.f};
constexpr Rect kItemPicture{260.f, 520.f, 200.f, 200.f};
constexpr Rect kItemAmount{210.f, 730.f, 300.f, 60.f};
constexpr Rect kSpinner{310.f, 590.f, 100.f, 100.f};
// The spinner turns the sparkle of the particle bundle, the third one the start-up loads.
constexpr const char* kSpinnerPicture = "showanimal";
constexpr int kParticleBundle = 2;

// Every standard screen is a game screen, drawn over every other screen (the tutorial's cover too), since
// a box or a toast answers what the player just did.
platform::GameObject& MakeScreen(platform::Engine& engine, platform::Transform* parent, const std::string& name,
                                 Rect rect) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, parent, name, MessageBoxUtility::kCategory, rect);
    screen.GetComponent<platform::UIElement>()->sortingOrder = StandardScreens::kSortingOrder;
    return screen;
}

// A toast is a passing notice, not a panel: what lies under it is still tapped through it.
void LetPressesThrough(platform::GameObject& screen) {
    screen.GetComponent<platform::UIElement>()->letsPressesThrough = true;
}

// The dimmed background of a dialog; tapping it closes the dialog like the back key.
void AddLayout(platform::Engine& engine, platform::GameObject& screen) {
    MakeChild(engine, screen.transform(), "layout", kFullScreen).AddComponent<platform::OnClickAction>();
}

MessageBox_OK* MakeOkBox(platform::Engine& engine, platform::Transform* parent) {
    platform::GameObject& screen = MakeScreen(engine, parent, "MessageBox_OK", kBoxPanel);
    AddLayout(engine, screen);
    auto& box = screen.AddComponent<MessageBox_OK>();
    box._mainText = &AddText(engine, screen.transform(), "mainText", kBoxMessage);
    box._okBtn = &AddButton(engine, screen.transform(), "okBtn", kOkButton, "OK");
    return &box;
}

MessageBox_YESNO* MakeYesNoBox(platform::Engine& engine, platform::Transform* parent) {
    platform::GameObject& screen = MakeScreen(engine, parent, "MessageBox_YESNO", kBoxPanel);
    AddLayout(engine, screen);
    auto& box = screen.AddComponent<MessageBox_YESNO>();
    box._mainText = &AddText(engine, screen.transform(), "mainText", kBoxMessage);
    box._yesBtn = &AddButton(engine, screen.transform(), "yesBtn", kYesButton, "YES");
    box._noBtn = &AddButton(engine, screen.transform(), "noBtn", kNoButton, "NO");
    return &box;
}

ToastUI* MakeToast(platform::Engine& engine, platform::Transform* parent) {
    platform::GameObject& screen = MakeScreen(engine, parent, "Toast", kToastPanel);
    AddText(engine, screen.transform(), "text", kToastPanel);
    LetPressesThrough(screen);
    return &screen.AddComponent<ToastUI>();
}

ItemGetToastUI* MakeItemGetToast(platform::Engine& engine, platform::Transform* parent) {
    platform::GameObject& screen = MakeScreen(engine, parent, "itemgettoast", kItemToastPanel);
    LetPressesThrough(screen);
    // Under the balances at the window's top-left corner, beside what it adds to and clear of the dialogs
    // centred in the window (the welcome-back amount, the enclosure's details): its top-left corner 10 layout
    // units in and 96 down, half a layout unit a design unit.
    constexpr float kToastUnit = 0.5f;
    ScreenParts::Pin(screen, 0.f, 0.f, kItemToastPanel.x - 10.f / kToastUnit, kItemToastPanel.y - 96.f / kToastUnit,
                     kToastUnit);
    auto& toast = screen.AddComponent<ItemGetToastUI>();
    toast.itemimg = &MakeChild(engine, screen.transform(), "itemimg", kItemPicture).AddComponent<platform::Picture>();
    toast.itemcount = &AddText(engine, screen.transform(), "itemcount", kItemAmount);
    return &toast;
}

LoadingUI* MakeLoading(platform::Engine& engine, platform::Transform* parent) {
    platform::GameObject& screen = MakeScreen(engine, parent, "Loading", kFullScreen);
    auto& loading = screen.AddComponent<LoadingUI>();
    platform::GameObject& spinner = MakeChild(engine, screen.transform(), "spinner", kSpinner);
    loading.rectComponent = spinner.GetComponent<platform::RectArea>();
    loading.imageComp = &spinner.AddComponent<platform::Picture>();
    loading.imageComp->sprite = {kSpinnerPicture, kParticleBundle};
    return &loading;
}

// The rules below the screens tell the player things through these boxes and toasts, and move the tutorial
// on through the scene's "tutorial" screen when it has one.
void SpeakForTheRules() {
    PlayerNotices& notices = PlayerNotices::Current();
    notices.message = [](const std::string& text) { MessageBoxUtility::ShowMessage_OK(text, [] {}); };
    notices.itemGet = MessageBoxUtility::ShowItemGetToastMessage;
    notices.tutorialStep = [](const std::string& step) {
        const auto elements =
            platform::ScreenRegistry::Current().GetUiElements("tutorial", MessageBoxUtility::kCategory);
        if (elements.empty()) return;
        if (auto* tutorial = elements.front()->gameObject().GetComponent<TutorialScreen>()) tutorial->Next(step);
    };
}

}  // namespace

StandardScreens StandardScreens::Create(platform::Engine& engine, platform::Transform* parent) {
    SpeakForTheRules();
    StandardScreens screens;
    screens.messageBoxOk = MakeOkBox(engine, parent);
    screens.messageBoxYesNo = MakeYesNoBox(engine, parent);
    screens.toast = MakeToast(engine, parent);
    screens.itemGetToast = MakeItemGetToast(engine, parent);
    screens.loading = MakeLoading(engine, parent);
    return screens;
}
