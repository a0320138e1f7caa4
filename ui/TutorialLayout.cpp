#include "ui/TutorialLayout.h"

#include "platform/Log.h"
#include "platform/ui/UIElement.h"
#include "tables/TableLoadError.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"
#include "ui/TutorialSteps.h"

namespace {

using platform::Rect;

// The cover is in the window's own layout units (the hole is cut around things anywhere in the window); the
// hint stands along the bottom's middle, pinned there by its own part.
constexpr Rect kSkipHint{100.f, 490.f, 600.f, 30.f};
constexpr Rect kPanel{40.f, 150.f, 640.f, 240.f};
// The panel's lower place, when what the tutorial uncovers lies in the upper half: its bottom 20 layout units
// above the skip hint, whose top stands 600 - kSkipHint.y units above the window's bottom.
constexpr float kPanelBottomGap = (600.f - kSkipHint.y + 20.f) / ScreenParts::kDialogUnit;
constexpr Rect kMessage{70.f, 165.f, 580.f, 140.f};
constexpr Rect kNextButton{260.f, 310.f, 200.f, 70.f};

platform::GameObject& MakeScreen(platform::Engine& engine, platform::Transform* canvas, const char* name, Rect rect,
                                 int order) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, name, MessageBoxUtility::kCategory, rect);
    screen.GetComponent<platform::UIElement>()->sortingOrder = order;
    return screen;
}

// Catches only TableLoadError; anything else thrown while loading passes on to the caller of
// Create. Load does not compare messages with the translation terms, which is left to
// TutorialSteps::Check.
std::vector<TutorialObject> Steps() {
    try {
        return TutorialSteps::Load();
    } catch (const TableLoadError& error) {
        platform::Log::Error(error.what());
        return {};
    }
}

TutorialUI& MakeTutorial(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        MakeScreen(engine, canvas, TutorialUI::kName, ScreenParts::kFullScreen, TutorialLayout::kCoverOrder);
    ScreenParts::Pin(screen, 0.f, 0.f, 0.f, 0.f);
    auto& tutorial = screen.AddComponent<TutorialUI>();
    ScreenParts::MakeChild(engine, screen.transform(), "unmask", ScreenParts::kFullScreen)
        .AddComponent<platform::CutOutMask>();
    // The frame itself is drawn around the hole; the picture only marks where it stands.
    auto& frame = ScreenParts::MakeChild(engine, screen.transform(), "target", {0.f, 0.f, TutorialUI::kTargetSize,
                                                                                TutorialUI::kTargetSize});
    frame.AddComponent<platform::Picture>().color = {0, 0, 0, 0};
    frame.SetActive(false);
    platform::GameObject& bottom = engine.CreateGameObject("bottom", &screen.transform());
    ScreenParts::Pin(bottom, 0.5f, 1.f, kSkipHint.x + kSkipHint.width / 2.f, 600.f);
    tutorial.skipHint = &ScreenParts::AddText(engine, bottom.transform(), "skipHint", kSkipHint);
    tutorial.skipHint->fontSize = 18;
    tutorial.tutorialList = Steps();
    return tutorial;
}

tutorialmsgUI& MakeMessagePanel(platform::Engine& engine, platform::Transform* canvas, TutorialUI& tutorial) {
    platform::GameObject& screen =
        MakeScreen(engine, canvas, TutorialUI::kMessageName, kPanel, TutorialLayout::kPanelOrder);
    // The message may lie over the part of the park it points at while the camera is held still, so presses
    // go through it to the hole of the tutorial's cover (its button still takes its own).
    screen.GetComponent<platform::UIElement>()->letsPressesThrough = true;
    // Under the HUD's top bar, in the middle; or above the skip hint when the hole is in the upper half.
    const float middle = kPanel.x + kPanel.width / 2.f;
    const float unit = ScreenParts::kDialogUnit;
    ScreenParts::Pin(screen, 0.5f, 0.f, middle, kPanel.y - 140.f, unit);
    auto& panel = screen.AddComponent<tutorialmsgUI>();
    panel.topPin = {0.5f, 0.f, middle, kPanel.y - 140.f, unit};
    panel.bottomPin = {0.5f, 1.f, middle, kPanel.y + kPanel.height + kPanelBottomGap, unit};
    panel.msg = &ScreenParts::AddText(engine, screen.transform(), "msg", kMessage);
    panel.msg->fontSize = 30;
    panel.mainBtn = &ScreenParts::AddButton(engine, screen.transform(), "mainBtn", kNextButton, "OK");
    panel.tutorialUI = &tutorial;
    return panel;
}

}  // namespace

TutorialLayout TutorialLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    TutorialLayout layout;
    layout.tutorial = &MakeTutorial(engine, canvas);
    layout.message = &MakeMessagePanel(engine, canvas, *layout.tutorial);
    return layout;
}
