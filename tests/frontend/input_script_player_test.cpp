#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/InputScript.h"
#include "frontend/InputScriptPlayer.h"
#include "frontend/PointerInput.h"
#include "frontend/ScreenView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/GestureService.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Tooltip.h"
#include "app/TouchCamera.h"
#include "economy/GameDocument.h"
#include "simulation/BoxCollider.h"
#include "support/TempDir.h"

namespace {

// A landscape window, so the canvas is scaled and has park on both sides.
constexpr int kWidth = 1280;
// The 720 x 1280 canvas fits this height at a scale of 720 / 1280 = 0.5625, so it is about 405
// pixels wide and leaves roughly 437 pixels of park on each side. Park objects meant to be tapped
// have to show up in those strips, or a screen would lie over them.
constexpr int kHeight = 720;

// SDL's event queue on the offscreen video driver, with a 1280 x 720 window's screens and park: the screen
// "lanes" with three rows of an "upgradeBtn" (the middle one hidden), a hidden screen "boat", and the park
// object "Bus" whose tap box is on a child, seen straight from above by the park camera.
class InputScriptPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            setenv("XDG_RUNTIME_DIR", runtimeDir.path().c_str(), 1);
            setRuntimeDir = true;
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

        auto& camera = engine.CreateGameObject("Main Camera");
        camera.tag = platform::Camera::kMainCameraTag;
        camera.transform().localPosition = {0.f, 100.f, 0.f};
        camera.transform().localEulerAngles = {90.f, 0.f, 0.f};
        auto& view = camera.AddComponent<platform::Camera>();
        view.orthographicSize = kHeight / 2.f;  // one world unit a pixel
        view.pixelWidth = kWidth;
        view.pixelHeight = kHeight;
        camera.AddComponent<TouchCamera>();  // no ground: it pans within its fixed limits
        auto& bus = engine.CreateGameObject("Bus");
        bus.transform().localPosition = {-300.f, 0.f, 100.f};
        auto& box = engine.CreateGameObject("stop", &bus.transform());
        box.transform().localPosition = {20.f, 0.f, 0.f};
        box.AddComponent<BoxCollider>().size = {40.f, 4.f, 40.f};
        engine.CreateGameObject("Gate").transform().localPosition = {2000.f, 0.f, 0.f};  // beyond the limits
        auto& kiosk = engine.CreateGameObject("Kiosk");  // out of view, but the camera can pan to it
        kiosk.transform().localPosition = {-900.f, 0.f, 0.f};
        kiosk.AddComponent<BoxCollider>().size = {40.f, 4.f, 40.f};

        auto& lanes = Screen("lanes", true);
        for (int row = 0; row < 3; ++row) {
            auto& line = engine.CreateGameObject("row", &lanes.transform());
            auto& object = engine.CreateGameObject("upgradeBtn", &line.transform());
            object.AddComponent<platform::RectArea>().rect = {500.f, 100.f + 200.f * row, 180.f, 100.f};
            auto& button = object.AddComponent<platform::Button>();
            clicks.push_back(button.onClick().Subscribe([this, row](const platform::Unit&) { clicked.push_back(row); }));
            if (row == 1) line.SetActive(false);
        }
        engine.CreateGameObject("title", &lanes.transform());  // no place on the canvas
        Screen("boat", false);
        taps = platform::GestureService::Current().Add(platform::GestureKind::SimpleTap, [this](const platform::Gesture& g) {
            tapped.push_back(g.pickedObject);
        });
        engine.Step();
        screens.SetWindow(kWidth, kHeight, {static_cast<float>(kWidth), static_cast<float>(kHeight), 1.f});
        frontend::FrameObjects objects;
        objects.Gather(engine);
        screens.TrackScreens(objects);
    }
    void TearDown() override {
        platform::GestureService::Current().Remove(taps);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (setRuntimeDir) unsetenv("XDG_RUNTIME_DIR");
    }

    // Builds a screen that covers the whole canvas. The name and startHidden are filled in before
    // Init is called; keep that order when adding settings.
    platform::GameObject& Screen(const std::string& name, bool shown) {
        auto& screen = engine.CreateGameObject(name);
        screen.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        auto& element = screen.AddComponent<platform::UIElement>();
        element.elementName = name;
        element.startHidden = !shown;
        element.Init();
        return screen;
    }

    // Plays the script to its end, handing every event SDL delivers to the window's mouse handling; the
    // text events are kept.
    void Play(const std::string& text) {
        frontend::InputScriptPlayer player(frontend::InputScript::Parse(text, "play.txt"), 10);
        // The limit of 100 frames keeps a step that never completes from hanging the test run. The
        // queue is emptied within the same frame, so a press is handled before the player takes
        // its next turn.
        for (int frame = 0; frame < 100 && !player.finished(); ++frame) {
            player.Frame(screens);
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_TEXTINPUT) typed.emplace_back(event.text.text);
                pointer.Handle(event, kHeight);
            }
        }
    }

    // Returns the error's text, or "no failure" when the script plays through, so a test can
    // compare one string in both cases. Errors from parsing arrive here as well, since Play parses
    // the text inside the try.
    std::string FailureOf(const std::string& text) {
        try {
            Play(text);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no failure";
    }

    // Members are built from top to bottom and destroyed in reverse: art has to precede the
    // screens that are given it, and the screens have to precede the pointer handling.
    testsupport::TempDir runtimeDir;
    bool setRuntimeDir = false;
    platform::Engine engine;
    frontend::ArtLibrary art{nullptr, TUSKARA_SOURCE_CONTENT_DIR};
    frontend::ScreenView screens{art, nullptr};
    frontend::PointerInput pointer{screens};
    std::vector<platform::Disposable> clicks;
    std::vector<int> clicked;
    platform::GestureService::HandlerId taps{};
    std::vector<platform::GameObject*> tapped;
    std::vector<std::string> typed;
};

TEST_F(InputScriptPlayerTest, ClickButtonPressesTheShownObjectOfThatNameCountingOnlyShownOnes) {
    // Without an index the step means the first shown match, row 0. Index 1 then gives row 2,
    // because row 1 does not count.
    Play("click-button lanes upgradeBtn\nclick-button lanes upgradeBtn 1\n");
    EXPECT_EQ(clicked, (std::vector<int>{0, 2})) << "index 1 is the second shown row: the hidden one is skipped";
    EXPECT_TRUE(tapped.empty()) << "the presses went to the screen, not to the park";
}

TEST_F(InputScriptPlayerTest, ClickObjectTapsTheParkObjectWhereTheCameraShowsIt) {
    Play("click-object Bus\n");
    ASSERT_EQ(tapped.size(), 1u);
    // The script names the parent, but the gesture reports the object that carries the collider,
    // so the expected object is the child.
    EXPECT_EQ(tapped[0], engine.Find("stop")) << "the tap landed on the bus's tap box";
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(engine.Find("Main Camera")->transform().localPosition.x, 0.f) << "in view: the camera stays";
}

// A test writer names the object and expects the tap a player would make, who scrolls to it first.
TEST_F(InputScriptPlayerTest, ClickObjectScrollsTheCameraToAnObjectOutOfViewUnlessTheTutorialHoldsIt) {
    // The kiosk at x = -900 lies outside the visible range of -640 to 640, so it can be tapped
    // only after a pan. The tutorial flag rules that pan out, and the step fails with the camera
    // still at 0.
    Singleton<GameDocument>::Instance().IsTutorial = true;
    EXPECT_NE(FailureOf("click-object Kiosk\n").find("'Kiosk' is out of view"), std::string::npos);
    EXPECT_EQ(engine.Find("Main Camera")->transform().localPosition.x, 0.f);
    // The document is a singleton that outlives this test, so the flag has to be cleared for the
    // second half and for later tests. The checks above are EXPECTs, which carry on after a
    // failure and so still reach this line.
    Singleton<GameDocument>::Instance().IsTutorial = false;

    Play("click-object Kiosk\n");
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], engine.Find("Kiosk"));
    // As far as the camera may go (its left limit), which brings the kiosk 400 pixels left of the middle.
    EXPECT_EQ(engine.Find("Main Camera")->transform().localPosition.x, -500.f);
}

// `hover` rests the pointer on a widget without pressing it: it lights up and shows its tooltip; `move` takes
// the pointer elsewhere, and the tooltip goes.
TEST_F(InputScriptPlayerTest, HoverRestsThePointerOnAWidgetAndShowsItsTooltipWithoutPressing) {
    auto* third = engine.FindObjectsOfType<platform::Button>().back();
    third->gameObject().AddComponent<platform::Tooltip>().term = "lanes_tip";
    Play("hover lanes upgradeBtn 1\n");
    EXPECT_TRUE(clicked.empty()) << "a hover presses nothing";
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(screens.Hovered(), &third->gameObject());
    const auto tip = screens.TooltipNow();
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->widget, &third->gameObject());
    EXPECT_FALSE(tip->line.empty());
    EXPECT_EQ(tip->box.x, 500.f) << "the widget's place in the window";
    EXPECT_EQ(tip->box.y, 500.f);

    Play("hover lanes upgradeBtn 0\n");
    EXPECT_FALSE(screens.TooltipNow().has_value()) << "the first row's button has no tooltip";
    EXPECT_NE(screens.Hovered(), nullptr);
    Play("move 1000 650\n");
    EXPECT_EQ(screens.Hovered(), nullptr);
    EXPECT_FALSE(screens.TooltipNow().has_value());
    EXPECT_NE(FailureOf("move 1300 10\n").find("outside the 1280 x 720 window"), std::string::npos);
}

TEST_F(InputScriptPlayerTest, TypeSendsTheRestOfTheLineOneCharacterAnEvent) {
    // The comment and the blanks before it are cut off, while the spaces between words are sent as
    // events of their own. One event holds one whole character, whatever its length in UTF-8:
    // three bytes for 민, four for the elephant.
    Play("type Kim 민수 🐘  # a comment\n");
    EXPECT_EQ(typed, (std::vector<std::string>{"K", "i", "m", " ", "민", "수", " ", "🐘"}));
}

TEST_F(InputScriptPlayerTest, AStepWhoseTargetIsNotThereFailsWithItsLineAndWhy) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"wait-frames 1\nclick-button boat closeBtn\n", "input script line 2: 'click-button boat closeBtn': the screen 'boat' is not shown"},
        {"click-button shop closeBtn\n", "input script line 1: 'click-button shop closeBtn': the screen 'shop' is not shown"},
        {"click-button lanes closeBtn\n", "input script line 1: 'click-button lanes closeBtn': the screen 'lanes' shows no 'closeBtn'"},
        {"click-button lanes upgradeBtn 2\n",
         "input script line 1: 'click-button lanes upgradeBtn 2': the screen 'lanes' shows 2 'upgradeBtn', so there is no index 2"},
        {"click-button lanes title\n", "input script line 1: 'click-button lanes title': 'title' of the screen 'lanes' is not drawn"},
        {"click-object Boat\n", "input script line 1: 'click-object Boat': the park has no object 'Boat'"},
        {"click-object Gate\n",
         "input script line 1: 'click-object Gate': the park object 'Gate' is out of view, and the camera cannot be "
         "scrolled to it"},
        {"click-object lanes\n", "input script line 1: 'click-object lanes': the park has no object 'lanes'"},
        {"click 1280 10\n", "input script line 1: 'click 1280 10': the point (1280, 10) is outside the 1280 x 720 window"},
        {"click -1 10\n", "input script line 1: 'click -1 10': the point (-1, 10) is outside the 1280 x 720 window"},
        {"click-canvas 100 720\n",
         "input script line 1: 'click-canvas 100 720': the point (100, 720) is outside the 1280 x 720 window"},
        {"drag 10 10 640 900\n",
         "input script line 1: 'drag 10 10 640 900': the point (640, 900) is outside the 1280 x 720 window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(FailureOf(c.script), c.failure);
    }
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(tapped.empty());
}

}  // namespace
