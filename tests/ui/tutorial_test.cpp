#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/FirstSessionWorld.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Placement.h"
#include "app/TouchCameraRig.h"

namespace {

using namespace firstsession;

// The tutorial of the world's five steps over a park seen straight down, one world unit a canvas unit: a
// pen to tap, the enclosure screen with its buy button and the lanes screen with two rows.
class TutorialTest : public ::testing::Test {
protected:
    // The camera looks straight down, and a half height of 640 gives 1280 world units over 1280
    // pixels, hence one to one. All objects are put in place before w.Start().
    TutorialTest() : rig(w.world.engine, {0.f, 100.f, 0.f}) {
        rig.object.transform().localEulerAngles = {90.f, 0.f, 0.f};
        rig.camera.orthographicSize = 640.f;
        rig.camera.pixelWidth = 720.f;
        rig.camera.pixelHeight = 1280.f;
        // Away from the camera's start over the origin, so the pen's step has to move the camera
        // to bring it to the middle.
        pen.transform().localPosition = {200.f, 0.f, 100.f};
        auto& zooinfo = Screen("zooinfo");
        Widget(zooinfo, "makeBtn", kMakeButton);
        auto& lanes = Screen("lanes");
        for (int row = 0; row < 2; ++row) {
            // The rows are 200 units apart and share the same names, so only their order tells
            // them apart.
            auto& line = Widget(lanes, "lineobj", {20.f, 300.f + 200.f * static_cast<float>(row), 680.f, 180.f});
            Widget(line, "upgradeBtn", RowButton(row));
        }
        w.Start();
    }

    static constexpr platform::Rect kMakeButton{260.f, 900.f, 200.f, 90.f};
    // Canvas position of a row's button, inside its line: row 1 gives y = 520, within the line
    // from 500 to 680.
    static platform::Rect RowButton(int row) { return {500.f, 320.f + 200.f * static_cast<float>(row), 180.f, 80.f}; }

    platform::GameObject& Screen(const std::string& name) {
        auto& object = w.world.engine.CreateGameObject(name);
        object.AddComponent<platform::RectArea>().rect = ScreenParts::kFullScreen;
        auto& element = object.AddComponent<platform::UIElement>();
        element.elementName = name;
        element.elementCategory = "SceneMain";
        object.AddComponent<UIBase>();
        return object;
    }
    platform::GameObject& Widget(platform::GameObject& parent, const std::string& name, platform::Rect rect) {
        auto& object = w.world.engine.CreateGameObject(name, &parent.transform());
        object.AddComponent<platform::RectArea>().rect = rect;
        return object;
    }

    // Shows the tutorial's own screen first and then starts the steps, without running a frame.
    void Begin() {
        FirstSessionWorld::Show(TutorialUI::kName);
        w.tutorial->StartTutorial();
    }
    // Reports steps as the screens would, then lets a frame pass.
    void Report(std::initializer_list<const char*> steps) {
        // All reports land in the same frame, which lets a test send several at once and see how
        // many count.
        for (const char* step : steps) w.Document().NextTutorial(step);
        w.Frames(1);
    }
    // Empty when nothing is uncovered and the whole screen is dark.
    std::optional<platform::Rect> Hole() const { return w.tutorial->unMask->hole(); }
    bool FrameShown() const { return w.tutorial->target->gameObject().activeSelf(); }
    // Sends a swipe of 40 by 40 and returns how far the camera moved over the ground. A locked
    // camera gives exactly zero, which is why Moved can compare without a tolerance.
    platform::Vector3 Swiped() {
        const platform::Vector3 before = rig.object.transform().localPosition;
        uitest::TouchCameraRig::Raise(platform::GestureKind::Swipe, {{}, {40.f, 40.f}, 0.f, nullptr});
        const platform::Vector3 after = rig.object.transform().localPosition;
        return {after.x - before.x, 0.f, after.z - before.z};
    }
    static bool Moved(platform::Vector3 d) { return d.x != 0.f || d.z != 0.f; }

    // The order of these three matters: rig and pen are both created in the engine that w owns.
    FirstSessionWorld w;
    uitest::TouchCameraRig rig;
    platform::GameObject& pen = w.world.engine.CreateGameObject("Pen");
};

TEST_F(TutorialTest, OnlyTheCurrentStepsReportMovesItOnAndTwoInOneFrameMoveOneStep) {
    Begin();
    EXPECT_TRUE(w.Document().IsTutorial);
    EXPECT_EQ(w.tutorial->nowstep, "step00");
    EXPECT_TRUE(w.IsShown(TutorialUI::kMessageName));
    EXPECT_EQ(w.message->msg->text, "Welcome!");
    Report({"step01"});
    EXPECT_EQ(w.tutorial->nowstep, "step00") << "a later step's report is dropped";
    w.message->mainBtn->Click();  // the words of step00 are read
    EXPECT_FALSE(w.IsShown(TutorialUI::kMessageName));
    w.Frames(1);
    EXPECT_EQ(w.tutorial->nowstep, "step01");
    EXPECT_EQ(w.message->msg->text, "Tap the enclosure.");
    w.message->mainBtn->Click();  // closing the panel on a step of the park does not do the step
    w.Frames(2);
    EXPECT_EQ(w.tutorial->nowstep, "step01");
    // Three reports before one frame: the first step01 moves on to step02, and the repeat and the
    // early step02 are dropped.
    Report({"step01", "step01", "step02"});
    EXPECT_EQ(w.tutorial->nowstep, "step02");
    w.Frames(2);
    EXPECT_EQ(w.tutorial->nowstep, "step02") << "the early step02 was not kept for later";
    EXPECT_EQ(w.events, (std::vector<std::string>{"step00", "step01", "step02"}));
}

TEST_F(TutorialTest, AParkObjectIsBroughtIntoViewAndFramedAScreenWidgetIsUncoveredWithoutTheFrame) {
    Begin();
    w.message->mainBtn->Click();
    w.Frames(1);
    ASSERT_EQ(w.tutorial->nowstep, "step01");
    // The camera moved over the pen, so it is seen in the middle of the canvas.
    const float side = TutorialUI::kTargetSize;
    // The middle of the 720 by 1280 canvas is (360, 640); half the side is taken off to get the
    // top left corner.
    const platform::Rect framed{360.f - side / 2.f, 640.f - side / 2.f, side, side};
    EXPECT_TRUE(FrameShown());
    ASSERT_TRUE(Hole());
    EXPECT_NEAR(Hole()->x, framed.x, 0.5f);
    EXPECT_NEAR(Hole()->y, framed.y, 0.5f);
    EXPECT_EQ(Hole()->width, side);

    Report({"step01"});
    ASSERT_EQ(w.tutorial->nowstep, "step02");
    EXPECT_FALSE(FrameShown());
    EXPECT_FALSE(Hole()) << "the enclosure screen is not open yet: all dark";
    FirstSessionWorld::Show("zooinfo");
    // The screen is open, but the hole follows only when the tutorial's next frame looks for the
    // button again.
    w.Frames(1);
    EXPECT_EQ(Hole(), std::optional<platform::Rect>(kMakeButton));

    Report({"step02"});
    ASSERT_EQ(w.tutorial->nowstep, "step03");
    FirstSessionWorld::Show("lanes");
    w.Frames(1);
    // Both rows have an upgradeBtn; the step wants the one at y = 520, not the first one found at
    // 320.
    EXPECT_EQ(Hole(), std::optional<platform::Rect>(RowButton(1))) << "the second row's button";
    EXPECT_FALSE(FrameShown());
}

// The message stands on the side of the window away from what it points at, so it never hides it, and a step
// that asks the player to do something has no OK that would only hide the message.
TEST_F(TutorialTest, TheMessageStandsAwayFromTheHoleAndOnlyWordStepsHaveAnOk) {
    const auto& space = platform::LayoutSpace::Current();
    const auto inWindow = [&](const platform::GameObject& widget, platform::Rect rect) {
        return platform::Placement::Of(widget, space).ToWindow(rect);
    };
    const auto panel = [&] { return inWindow(w.message->gameObject(), w.message->Panel->rect); };
    const auto hole = [&] { return inWindow(w.tutorial->unMask->gameObject(), *Hole()); };
    const auto overlaps = [](platform::Rect a, platform::Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    Begin();
    EXPECT_TRUE(w.message->mainBtn->gameObject().activeSelf()) << "the welcome is words only: OK moves on";
    w.message->mainBtn->Click();
    w.Frames(1);
    ASSERT_EQ(w.tutorial->nowstep, "step01");
    EXPECT_FALSE(w.message->mainBtn->gameObject().activeSelf()) << "tap the enclosure: no OK";
    EXPECT_TRUE(w.IsShown(TutorialUI::kMessageName)) << "the message stays until the step is done";
    Report({"step01"});
    FirstSessionWorld::Show("zooinfo");
    w.Frames(1);
    ASSERT_TRUE(Hole());
    EXPECT_FALSE(overlaps(panel(), hole()));
    EXPECT_LT(panel().y, hole().y) << "a hole in the lower half: the message at the top";

    // The second row's button, moved to the window's top.
    std::vector<platform::RectArea*> rows;
    for (auto* area : w.world.engine.FindObjectsOfType<platform::RectArea>())
        if (area->gameObject().name == "upgradeBtn" && area->transform().parent() != nullptr &&
            area->transform().parent()->gameObject().name == "lineobj")
            rows.push_back(area);
    ASSERT_EQ(rows.size(), 2u);
    rows[1]->rect.y = 40.f;
    Report({"step02"});
    FirstSessionWorld::Show("lanes");
    w.Frames(1);
    ASSERT_TRUE(Hole());
    EXPECT_FALSE(overlaps(panel(), hole()));
    EXPECT_GT(panel().y, hole().y + hole().height) << "a hole in the upper half: the message at the bottom";
    EXPECT_LE(panel().y + panel().height, space.height * space.scale) << "still inside the window";
}

// The tutorial brings its park object into view with the park camera's own scroll, so the view stays within
// the park and the first drag after it does not jump.
TEST_F(TutorialTest, ItsCameraMoveKeepsTheViewWithinTheGround) {
    rig.touch.ground = TouchCamera::GroundArea{-400.f, 400.f, -700.f, 700.f};
    w.tutorial->moveCamera = [this](const platform::Vector3& place) { rig.touch.ScrollToForTutorial(place); };
    pen.transform().localPosition = {380.f, 0.f, 100.f};  // near the ground's east edge
    Begin();
    w.message->mainBtn->Click();
    w.Frames(1);
    ASSERT_EQ(w.tutorial->nowstep, "step01");
    const float halfWidth = rig.camera.orthographicSize * rig.camera.pixelWidth / rig.camera.pixelHeight;
    EXPECT_LE(rig.object.transform().localPosition.x + halfWidth, 400.f + 0.01f)
        << "the view stops at the ground's edge instead of centring the pen over the void";
    EXPECT_GT(rig.object.transform().localPosition.x, 0.f) << "it still moved towards the pen";
}

TEST_F(TutorialTest, TheCameraStaysPutWhileItRunsAndIsFreeAgainAtTheEnd) {
    Begin();
    EXPECT_FALSE(Moved(Swiped()));
    w.message->mainBtn->Click();
    w.Frames(1);
    Report({"step01"});
    Report({"step02"});
    Report({"step03"});
    // The last of the five steps. Like step00 it ends with the panel's button, not with a screen's
    // report.
    ASSERT_EQ(w.tutorial->nowstep, "step12");
    EXPECT_FALSE(Moved(Swiped()));
    w.message->mainBtn->Click();
    w.Frames(1);
    EXPECT_FALSE(w.Document().IsTutorial);
    EXPECT_FALSE(w.IsShown(TutorialUI::kName));
    EXPECT_TRUE(Moved(Swiped()));
    // The document still accepts the call, but the finished tutorial must not store it.
    w.Document().NextTutorial("step00");
    EXPECT_EQ(w.tutorial->inputTxt, "") << "reports after the end go nowhere";
}

// A step that can no longer be done (its screen closed, the gold short) never locks the player in: the back
// key offers to skip the rest; a box on screen is answered first.
TEST_F(TutorialTest, TheBackKeyOffersToSkipTheRestAndYesFreesTheCamera) {
    auto& registry = platform::ScreenRegistry::Current();
    Begin();
    w.message->mainBtn->Click();
    w.Frames(1);
    Report({"step01"});
    MessageBoxUtility::ShowMessage_OK("not enough gold", [] {});
    // Two things could answer this press, the box and the tutorial; the box on screen goes first
    // and uses the press up.
    registry.BackKeyPressed();
    EXPECT_FALSE(w.IsShown("MessageBox_OK"));
    EXPECT_FALSE(w.IsShown("MessageBox_YESNO")) << "the back key closed the box, nothing more";

    registry.BackKeyPressed();
    ASSERT_TRUE(w.IsShown("MessageBox_YESNO"));
    // Declining closes the question and leaves the tutorial on the step it was on.
    w.world.screens.messageBoxYesNo->_noBtn->Click();
    EXPECT_FALSE(w.IsShown("MessageBox_YESNO"));
    EXPECT_TRUE(w.Document().IsTutorial);
    EXPECT_EQ(w.tutorial->nowstep, "step02");

    registry.BackKeyPressed();
    EXPECT_EQ(w.world.screens.messageBoxYesNo->_mainText->text, "Skip the rest of the tutorial?");
    w.world.screens.messageBoxYesNo->_yesBtn->Click();
    w.Frames(1);
    EXPECT_FALSE(w.Document().IsTutorial);
    EXPECT_FALSE(w.IsShown(TutorialUI::kName));
    EXPECT_FALSE(w.IsShown(TutorialUI::kMessageName));
    EXPECT_TRUE(Moved(Swiped()));

    int handled = 0;
    // Runs only when nothing else has taken the back press, so one run shows that the tutorial has
    // let go of the key.
    auto handler = registry.AddBackButtonHandler([&handled] { ++handled; });
    registry.BackKeyPressed();
    EXPECT_EQ(handled, 1) << "after the tutorial the back key is the game's again";
    EXPECT_FALSE(w.IsShown("MessageBox_YESNO"));
}

TEST_F(TutorialTest, ATutorialWhoseSceneGoesLeavesTheCameraFree) {
    Begin();
    ASSERT_TRUE(w.Document().IsTutorial);
    // The tutorial goes away without reaching its end or being skipped, so clearing IsTutorial has
    // to happen as part of its removal.
    w.world.engine.Destroy(w.tutorial->gameObject());
    w.Frames(1);
    EXPECT_FALSE(w.Document().IsTutorial);
}

TEST_F(TutorialTest, AnEmptyStepListEndsAtOnce) {
    // Emptied after the constructor has started the world but before the tutorial itself starts.
    // No frame runs after Begin, so the end must come within StartTutorial.
    w.tutorial->tutorialList.clear();
    Begin();
    EXPECT_FALSE(w.Document().IsTutorial);
    EXPECT_FALSE(w.IsShown(TutorialUI::kName));
}

}  // namespace
