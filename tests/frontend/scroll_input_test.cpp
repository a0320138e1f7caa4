#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/PointerInput.h"
#include "frontend/ScreenView.h"
#include "frontend/ScriptTargets.h"
#include "platform/input/GestureService.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "ui/InfiniteScrollView.h"
#include "ui/ScrollViewRig.h"

namespace {

// A window of the canvas's own size showing one screen with a 30-row list (300 x 500 at (100, 200), rows
// 100 tall); each row carries a button "pick" that records the number it shows.
class ScrollInputTest : public ::testing::Test {
protected:
    ScrollInputTest() : art(nullptr, TUSKARA_SOURCE_CONTENT_DIR), screens(art, nullptr), pointer(screens) {
        auto& screen = rig.engine.CreateGameObject("list");
        screen.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        auto& element = screen.AddComponent<platform::UIElement>();
        element.elementName = "list";
        element.startHidden = false;
        element.Init();
        rig.object.transform().SetParent(&screen.transform());
        auto& pick = rig.engine.CreateGameObject("pick", &rig.row.transform());
        pick.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 300.f, 100.f};
        pick.AddComponent<platform::Button>();
        list.Init(0);
        for (const auto& number : decltype(rig)::Numbers(30)) list.AddItemData(number, false);
        for (platform::GameObject* row : rig.view.shownRows()) Watch(*row);
        rig.engine.Step();
        screens.SetWindow(720, 1280, {720.f, 1280.f, 1.f});
        frontend::FrameObjects objects;
        objects.Gather(rig.engine);
        screens.TrackScreens(objects);
        pinches = platform::GestureService::Current().Add(platform::GestureKind::PinchIn,
                                                         [this](const platform::Gesture&) { ++pinched; });
    }
    ~ScrollInputTest() override { platform::GestureService::Current().Remove(pinches); }

    // Reads cell->shown at the click, not here, so a row that is given another number later still
    // reports the one on display.
    void Watch(platform::GameObject& row) {
        auto* cell = row.GetComponent<scrolltest::NumberRow>();
        row.transform().Find("pick")->gameObject().Disposables().Add(
            row.transform().Find("pick")->gameObject().GetComponent<platform::Button>()->onClick().Subscribe(
                [this, cell](const platform::Unit&) { picked.push_back(cell->shown); }));
    }
    void Send(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The relative motion stays 0, so a drag can only be measured from the x and y
            // positions.
            event.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
        } else {
            event.button.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        pointer.Handle(event, 1280);
    }
    // The event carries no position: a test first sends a motion to put the pointer where the
    // wheel should act.
    void Wheel(float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = notches;
        pointer.Handle(event, 1280);
    }
    void Drag(int x, int fromY, int toY) {
        Send(SDL_MOUSEBUTTONDOWN, x, fromY);
        const int steps = 6;
        // Multiplying before dividing makes the last step land on toY exactly: 600 to 300 goes
        // 550, 500, 450, 400, 350, 300.
        for (int i = 1; i <= steps; ++i) Send(SDL_MOUSEMOTION, x, fromY + (toY - fromY) * i / steps);
        Send(SDL_MOUSEBUTTONUP, x, toY);
    }

    // Declaration order matters: list is a component of rig.object, screens takes art, and pointer
    // takes screens.
    scrolltest::ScrollViewRig<platform::RecyclingListView> rig;
    Velkor::UI::ScrollView::InfiniteScrollView& list = rig.object.AddComponent<Velkor::UI::ScrollView::InfiniteScrollView>();
    frontend::ArtLibrary art;
    frontend::ScreenView screens;
    frontend::PointerInput pointer;
    std::vector<int> picked;
    int pinched = 0;
    platform::GestureService::HandlerId pinches{};
};

TEST_F(ScrollInputTest, ATapOnARowInViewPicksItAndAPartOutsideTheViewIsNotThere) {
    // (350 - 200) / 100 is 1.5, so the tap falls in the middle of row 1, counting from 0.
    Send(SDL_MOUSEBUTTONDOWN, 200, 350);
    Send(SDL_MOUSEBUTTONUP, 200, 350);
    EXPECT_EQ(picked, (std::vector<int>{1}));
    // Row 5 reaches from 700 to 800, below the view's end at 700; row 6 is made but out of view.
    Send(SDL_MOUSEBUTTONDOWN, 200, 750);
    Send(SDL_MOUSEBUTTONUP, 200, 750);
    EXPECT_EQ(picked, (std::vector<int>{1}));
    EXPECT_THROW(frontend::ButtonPoint(screens, "list", "pick", 5), std::runtime_error)
        << "a script sees the five rows in view";
    EXPECT_NO_THROW(frontend::ButtonPoint(screens, "list", "pick", 4));
}

TEST_F(ScrollInputTest, TheWheelOverTheListScrollsItAndElsewhereStillZoomsThePark) {
    Send(SDL_MOUSEMOTION, 200, 400);
    Wheel(-2.f);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 2.f * frontend::ScreenView::kWheelStep);
    EXPECT_EQ(pinched, 0);
    // Right of the list's edge at 400 and below its end at 700.
    Send(SDL_MOUSEMOTION, 600, 1000);
    Wheel(-1.f);
    EXPECT_EQ(pinched, 1);
}

TEST_F(ScrollInputTest, ADragMovesTheContentWithThePointerGlidesOnAndClicksNothing) {
    // With the content moved by 300, the release at 300 is over the same row as the press at 600,
    // so only the scrolling tells this from a tap.
    Drag(200, 600, 300);
    EXPECT_GE(rig.view.scrollPosition(), 300.f) << "the content followed the pointer all the way";
    EXPECT_TRUE(picked.empty()) << "the press that scrolled is no tap on its row";
    const float released = rig.view.scrollPosition();
    rig.engine.Run(3.0);
    EXPECT_GT(rig.view.scrollPosition(), released) << "it glides on after the release";
    EXPECT_FLOAT_EQ(std::fmod(rig.view.scrollPosition(), 100.f), 0.f) << "and settles on a row";
}

TEST_F(ScrollInputTest, DraggingTheBarMovesThroughTheWholeList) {
    const auto bar = frontend::ScrollbarPlaces::Of(rig.view);
    ASSERT_TRUE(bar.shown);
    const int x = static_cast<int>(bar.thumb.x + bar.thumb.width / 2.f);
    const int y = static_cast<int>(bar.thumb.y + bar.thumb.height / 2.f);
    Send(SDL_MOUSEBUTTONDOWN, x, y);
    // 1000 is twice the view's height, so the pointer overshoots the list's end and the position
    // has to stop at maxScroll.
    Send(SDL_MOUSEMOTION, x, y + 1000);
    Send(SDL_MOUSEBUTTONUP, x, y + 1000);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), rig.view.maxScroll());
}

}  // namespace
