#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/PointerInput.h"
#include "frontend/ScreenView.h"
#include "ui/StandardScreens.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/GestureService.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CutOutMask.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "simulation/BoxCollider.h"
#include "support/LoggedLines.h"

namespace {

using platform::GestureKind;

constexpr int kWindow = 720;  // a 720 x 1280 window shows the reference canvas at its own size
constexpr int kWindowHeight = 1280;

// One gesture as the park heard it. The kind is kept beside it because a single list takes all
// kinds, in the order they arrive.
struct Heard {
    GestureKind kind;
    platform::Gesture gesture;
};

// A window of the reference canvas's size over a park seen straight from above: one screen with one
// button, one tappable box in the middle of the park, and a record of every gesture the park hears.
class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() : art(nullptr, TUSKARA_SOURCE_CONTENT_DIR), screens(art, nullptr), pointer(screens) {
        auto& camera = engine.CreateGameObject("Main Camera");
        camera.tag = platform::Camera::kMainCameraTag;
        camera.transform().localPosition = {0.f, 100.f, 0.f};
        camera.transform().localEulerAngles = {90.f, 0.f, 0.f};
        auto& view = camera.AddComponent<platform::Camera>();
        view.orthographicSize = 640.f;  // one world unit a pixel
        view.pixelWidth = kWindow;
        view.pixelHeight = kWindowHeight;
        enclosure.layer = 9;
        enclosure.AddComponent<BoxCollider>().size = {100.f, 4.f, 100.f};

        auto& screen = engine.CreateGameObject("main");
        screen.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        auto& element = screen.AddComponent<platform::UIElement>();
        element.elementName = "main";
        element.startHidden = false;
        element.Init();
        auto& object = engine.CreateGameObject("button", &screen.transform());
        object.AddComponent<platform::RectArea>().rect = {0.f, 1180.f, 200.f, 100.f};
        button = &object.AddComponent<platform::Button>();
        auto& fieldObject = engine.CreateGameObject("field", &screen.transform());
        fieldObject.AddComponent<platform::RectArea>().rect = {400.f, 1180.f, 300.f, 100.f};
        field = &fieldObject.AddComponent<platform::TextInput>();
        hud = &screen;
        clicks = button->onClick().Subscribe([this](const platform::Unit&) { ++clicked; });
        for (GestureKind kind : {GestureKind::Swipe, GestureKind::PinchIn, GestureKind::PinchOut,
                                 GestureKind::TouchDown, GestureKind::SimpleTap})
            ids.push_back(platform::GestureService::Current().Add(
                kind, [this, kind](const platform::Gesture& g) { heard.push_back({kind, g}); }));
        engine.Step();
        screens.SetWindow(kWindow, kWindowHeight, {static_cast<float>(kWindow), static_cast<float>(kWindowHeight), 1.f});
        frontend::FrameObjects objects;
        objects.Gather(engine);
        screens.TrackScreens(objects);
    }
    ~PointerInputTest() override {
        for (auto id : ids) platform::GestureService::Current().Remove(id);
    }

    // The deltas count for motion events alone. They are passed in separately and not worked out
    // from the last position, so a test has to keep them in step with x and y.
    void Send(Uint32 type, int x, int y, int dx = 0, int dy = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The three zeros are the timestamp, window and mouse ids. The left button is marked
            // as held in each motion, even one sent after a release, so whether a drag is on has
            // to follow from the down and up events.
            event.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, x, y, dx, dy};
        } else {
            event.button.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        pointer.Handle(event, kWindowHeight);
    }
    // The event says nothing about where the pointer is; a test that cares sends a motion or a
    // press there first. Just the precise amount is filled in, the whole-number one stays 0.
    void Wheel(float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = notches;
        pointer.Handle(event, kWindowHeight);
    }

    // The order of these fields matters: the enclosure is created by the engine, the screens take
    // the art, and the pointer takes the screens, so each must be declared after what it is built
    // from.
    platform::Engine engine;
    platform::GameObject& enclosure = engine.CreateGameObject("3");
    frontend::ArtLibrary art;
    frontend::ScreenView screens;
    frontend::PointerInput pointer;
    platform::Button* button = nullptr;
    platform::TextInput* field = nullptr;
    platform::GameObject* hud = nullptr;
    platform::Disposable clicks;
    int clicked = 0;
    std::vector<platform::GestureService::HandlerId> ids;
    std::vector<Heard> heard;
};

// The release is 2 right of and 1 below the press: a hand that shakes a little still clicks. Not
// even a TouchDown may reach the park.
TEST_F(PointerInputTest, APressAndReleaseOnAButtonClicksItAndTheParkHearsNothing) {
    Send(SDL_MOUSEBUTTONDOWN, 100, 1230);
    Send(SDL_MOUSEBUTTONUP, 102, 1231);
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(heard.empty());
}

// A click or a tap whose game work throws (a row missing from a table) ends that click: the error is logged
// with the press or release it came from, and the next click and tap are heard as ever.
TEST_F(PointerInputTest, AClickOrTapWhoseWorkThrowsIsLoggedAndTheNextOneIsHeard) {
    testsupport::LoggedErrors errors;
    {
        platform::Disposable broken = button->onClick().Subscribe(
            [](const platform::Unit&) { throw std::out_of_range("no shop record 3"); });
        const auto brokenTap = platform::GestureService::Current().Add(
            GestureKind::SimpleTap, [](const platform::Gesture&) { throw std::runtime_error("no zoo record 9"); });
        Send(SDL_MOUSEBUTTONDOWN, 100, 1230);
        Send(SDL_MOUSEBUTTONUP, 102, 1231);
        Send(SDL_MOUSEBUTTONDOWN, 370, 630);
        Send(SDL_MOUSEBUTTONUP, 372, 631);
        platform::GestureService::Current().Remove(brokenTap);
    }
    EXPECT_EQ(errors.Lines(), (std::vector<std::string>{
                                  "A release at (102, 1231) ended with an error: no shop record 3",
                                  "A release at (372, 631) ended with an error: no zoo record 9",
                              }));
    EXPECT_EQ(clicked, 1) << "the listener before the broken one heard the first click";
    heard.clear();
    Send(SDL_MOUSEBUTTONDOWN, 100, 1230);
    Send(SDL_MOUSEBUTTONUP, 100, 1230);
    Send(SDL_MOUSEBUTTONDOWN, 370, 630);
    Send(SDL_MOUSEBUTTONUP, 370, 630);
    EXPECT_EQ(clicked, 2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].kind, GestureKind::SimpleTap);
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(PointerInputTest, AReleaseAwayFromTheButtonOrADragFromItDoesNotClick) {
    Send(SDL_MOUSEBUTTONDOWN, 100, 1230);
    Send(SDL_MOUSEBUTTONUP, 400, 1230);
    Send(SDL_MOUSEBUTTONDOWN, 100, 1230);
    // The pointer is still on the button at x 150, so here it is the movement of 50 that calls off
    // the click, not the place of the release.
    Send(SDL_MOUSEMOTION, 150, 1230, 50, 0);
    Send(SDL_MOUSEBUTTONUP, 150, 1230);
    EXPECT_EQ(clicked, 0);
    EXPECT_TRUE(heard.empty()) << "a drag that began on the screens must not move the park";
}

TEST_F(PointerInputTest, ATapOnTheParkTouchesDownThenTapsTheObjectUnderIt) {
    Send(SDL_MOUSEBUTTONDOWN, 370, 630);  // 10 right of and 10 above the middle of the window
    Send(SDL_MOUSEBUTTONUP, 372, 631);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, GestureKind::TouchDown);
    // Window y 630 from the top becomes 1280 - 630 = 650 from the bottom.
    EXPECT_FLOAT_EQ(heard[0].gesture.position.y, kWindowHeight - 630.f) << "gesture y runs up the screen";
    EXPECT_EQ(heard[1].kind, GestureKind::SimpleTap);
    EXPECT_EQ(heard[1].gesture.pickedObject, &enclosure);

    heard.clear();
    Send(SDL_MOUSEBUTTONDOWN, 100, 100);  // bare ground far from the box
    Send(SDL_MOUSEBUTTONUP, 100, 100);
    ASSERT_EQ(heard.size(), 2u);
    // A tap on bare ground is still reported, with no object in it.
    EXPECT_EQ(heard[1].gesture.pickedObject, nullptr);
}

TEST_F(PointerInputTest, ADragSwipesWithUpwardYAndEndsWithoutATap) {
    Send(SDL_MOUSEBUTTONDOWN, 300, 300);
    Send(SDL_MOUSEMOTION, 303, 302, 3, 2);  // within the tap's slack: no swipe yet
    Send(SDL_MOUSEMOTION, 320, 340, 17, 38);
    Send(SDL_MOUSEBUTTONUP, 320, 340);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, GestureKind::TouchDown);
    EXPECT_EQ(heard[1].kind, GestureKind::Swipe);
    // The swipe carries the movement of its own event, 17 and 38, without the 3 and 2 held back
    // before it. Moving down the window gives a negative y.
    EXPECT_FLOAT_EQ(heard[1].gesture.deltaPosition.x, 17.f);
    EXPECT_FLOAT_EQ(heard[1].gesture.deltaPosition.y, -38.f);
}

TEST_F(PointerInputTest, TheWheelPinchesOutWhenTurnedUpAndInWhenTurnedDown) {
    Wheel(1.f);
    Wheel(-2.f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, GestureKind::PinchOut);
    EXPECT_FLOAT_EQ(heard[0].gesture.deltaPinch, frontend::PointerInput::kPinchPerNotch);
    EXPECT_EQ(heard[1].kind, GestureKind::PinchIn);
    // The amount is positive both ways; the direction is told by the kind alone. Two notches in
    // one event make one gesture of twice the size.
    EXPECT_FLOAT_EQ(heard[1].gesture.deltaPinch, 2.f * frontend::PointerInput::kPinchPerNotch);
}

}  // namespace

namespace {

TEST_F(PointerInputTest, AClickOnATextFieldFocusesItUntilEditingEndsOrItsScreenGoes) {
    std::vector<std::string> ended;
    auto endings = field->onEndEdit().Subscribe([&](const std::string& text) { ended.push_back(text); });
    Send(SDL_MOUSEBUTTONDOWN, 500, 1230);
    Send(SDL_MOUSEBUTTONUP, 500, 1230);
    ASSERT_EQ(screens.focusedInput(), field);
    field->SetText("Kim");
    // Ending the edit has to drop the focus and report the text once.
    screens.EndEditing();
    EXPECT_EQ(screens.focusedInput(), nullptr);
    EXPECT_EQ(ended, std::vector<std::string>{"Kim"});

    Send(SDL_MOUSEBUTTONDOWN, 500, 1230);
    Send(SDL_MOUSEBUTTONUP, 500, 1230);
    ASSERT_EQ(screens.focusedInput(), field);
    // The screen is destroyed at the end of a frame, before the next keys arrive: the field is gone for them.
    engine.Destroy(*hud);
    // Screens are not tracked again after this step, so the focus itself has to notice that its
    // field is gone.
    engine.Step();
    EXPECT_EQ(screens.focusedInput(), nullptr);
    screens.EndEditing();
    // With no field in focus, ending the edit reports nothing: the count stays at the one from
    // "Kim".
    EXPECT_EQ(ended.size(), 1u);
}

}  // namespace

namespace {

// A cover over the window (as the tutorial lays it), opened before the HUD yet ordered above it.
class CoveredPointerTest : public PointerInputTest {
protected:
    // The base fixture has already opened the HUD. It is hidden, tracked as gone and shown again,
    // so that it counts as opened after the cover; the cover's order of 100 then has to outweigh
    // the order of opening. Both calls of Track are needed, since the first is what lets
    // ScreenView see the HUD away.
    CoveredPointerTest() {
        auto& screen = engine.CreateGameObject("cover");
        screen.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        auto& element = screen.AddComponent<platform::UIElement>();
        element.elementName = "cover";
        element.sortingOrder = 100;
        element.startHidden = false;
        element.Init();
        auto& hole = engine.CreateGameObject("unmask", &screen.transform());
        // The hole starts as large as the window, so each test sets it before it taps.
        hole.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        mask = &hole.AddComponent<platform::CutOutMask>();
        hud->GetComponent<platform::UIElement>()->Hide(true);
        engine.Step();
        Track();
        hud->GetComponent<platform::UIElement>()->Show(true);
        engine.Step();
        Track();
    }
    void Track() {
        frontend::FrameObjects objects;
        objects.Gather(engine);
        screens.TrackScreens(objects);
    }
    void Tap(int x, int y) {
        Send(SDL_MOUSEBUTTONDOWN, x, y);
        Send(SDL_MOUSEBUTTONUP, x, y);
    }

    platform::CutOutMask* mask = nullptr;
};

// The three taps go to the button, the field and the park in turn, and the hole decides which one
// gets through.
TEST_F(CoveredPointerTest, OnlyWhatLiesUnderTheHoleHearsPresses) {
    mask->FitTo({0.f, 1180.f, 200.f, 100.f});  // over the button
    Tap(100, 1230);
    Tap(500, 1230);  // the text field, covered
    Tap(360, 640);   // the park, covered
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(screens.focusedInput(), nullptr);
    EXPECT_TRUE(heard.empty());

    // This is exactly the enclosure's box in the window. The tap gives a TouchDown and a
    // SimpleTap, and the button, now covered, keeps its count of 1.
    mask->FitTo({310.f, 590.f, 100.f, 100.f});  // over the enclosure in the park
    Tap(360, 640);
    Tap(100, 1230);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].gesture.pickedObject, &enclosure);
    EXPECT_EQ(clicked, 1);

    mask->FitToNothing();
    heard.clear();
    Tap(360, 640);
    Tap(100, 1230);
    // A drag of 40 is well past the tap's slack, so on an open park it would swipe.
    Send(SDL_MOUSEBUTTONDOWN, 300, 300);
    Send(SDL_MOUSEMOTION, 340, 300, 40, 0);
    Send(SDL_MOUSEBUTTONUP, 340, 300);
    EXPECT_TRUE(heard.empty()) << "no tap and no swipe reach the park";
    EXPECT_EQ(clicked, 1);
}

// A screen ordered above the cover (the tutorial's message panel, a message box) takes presses anywhere.
TEST_F(CoveredPointerTest, AScreenOrderedAboveTheCoverIsPressedAsUsual) {
    // The order is raised without tracking again, so the press has to go by the element's present
    // value.
    hud->GetComponent<platform::UIElement>()->sortingOrder = 200;
    mask->FitToNothing();
    Tap(100, 1230);
    EXPECT_EQ(clicked, 1);
}

// The focus comes from tracking alone, without a press: first with the screen hidden, then once it
// is shown. Show takes a step, a gather and a track before ScreenView acts on it.
TEST_F(PointerInputTest, AFieldThatAsksForTheKeyboardHasItWhenItsScreenOpens) {
    auto& screen = engine.CreateGameObject("inputname");
    screen.AddComponent<platform::RectArea>().rect = {0.f, 400.f, 720.f, 400.f};
    auto& element = screen.AddComponent<platform::UIElement>();
    element.elementName = "inputname";
    element.Init();
    auto& object = engine.CreateGameObject("inputField", &screen.transform());
    object.AddComponent<platform::RectArea>().rect = {100.f, 500.f, 520.f, 90.f};
    auto& name = object.AddComponent<platform::TextInput>();
    name.focusOnShow = true;
    frontend::FrameObjects objects;
    objects.Gather(engine);
    screens.TrackScreens(objects);
    EXPECT_EQ(screens.focusedInput(), nullptr) << "hidden, it waits";
    element.Show(true);
    engine.Step();
    objects.Gather(engine);
    screens.TrackScreens(objects);
    EXPECT_EQ(screens.focusedInput(), &name);
}

}  // namespace

#include "platform/widgets/OnClickAction.h"

namespace {

// A dialog's backdrop covers the whole window, so in a window wider than the dialog the park beside it is out of
// reach too while the dialog is up.
TEST_F(PointerInputTest, ADialogsBackdropTakesPressesBesideTheDialogToo) {
    auto& dialog = engine.CreateGameObject("dialog");
    dialog.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
    auto& element = dialog.AddComponent<platform::UIElement>();
    element.elementName = "dialog";
    element.startHidden = false;
    element.Init();
    auto& blocker = engine.CreateGameObject("blocker", &dialog.transform());
    blocker.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
    blocker.AddComponent<platform::OnClickAction>();
    engine.Step();
    screens.SetWindow(1280, 720, {1280.f, 720.f, 1.f});  // wider than the dialog
    frontend::FrameObjects objects;
    objects.Gather(engine);
    screens.TrackScreens(objects);
    for (int x : {50, 640, 1200}) {
        Send(SDL_MOUSEBUTTONDOWN, x, 360);
        Send(SDL_MOUSEBUTTONUP, x, 360);
    }
    EXPECT_TRUE(heard.empty());
    engine.Destroy(dialog);
    engine.Step();
    Send(SDL_MOUSEBUTTONDOWN, 50, 360);
    Send(SDL_MOUSEBUTTONUP, 50, 360);
    EXPECT_EQ(heard.size(), 2u) << "without the dialog the park hears the press";
}

// A message box of the standard screens waits for its answer above the game's screens: one opened after it
// (the HUD comes up after the main scene's first boxes) is drawn and pressed beneath it.
TEST_F(PointerInputTest, AMessageBoxStaysAboveScreensOpenedAfterIt) {
    // Opens a full-size screen and tracks it at once, so the order of the calls is the order of
    // opening. Tracking two new screens together would not tell which came first.
    const auto open = [this](const char* name, int sorting) -> platform::UIElement& {
        auto& screen = engine.CreateGameObject(name);
        screen.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 720.f, 1280.f};
        auto& element = screen.AddComponent<platform::UIElement>();
        element.elementName = name;
        element.startHidden = false;
        element.sortingOrder = sorting;
        element.Init();
        engine.Step();
        frontend::FrameObjects objects;
        objects.Gather(engine);
        screens.TrackScreens(objects);
        return element;
    };
    auto& box = open("MessageBox_OK", StandardScreens::kSortingOrder);
    auto& later = open("shop", 0);
    // The list runs from the back to the front: the HUD, then the shop, then the box. By order of
    // opening alone the shop would be last.
    const auto order = screens.InDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[1], &later);
    EXPECT_EQ(order[2], &box);
}

}  // namespace

namespace {

// A volume slider (draggable) and a progress gauge (not) on the screen; the canvas is the window's size.
TEST_F(PointerInputTest, APressedSliderFollowsTheDragAlongItsLengthAndAGaugeDoesNot) {
    auto& volumeObject = engine.CreateGameObject("volume", &hud->transform());
    // The value runs from 100 to 500: short of each end by half the bar's height, the knob's room.
    volumeObject.AddComponent<platform::RectArea>().rect = {75.f, 500.f, 450.f, 50.f};
    auto& volume = volumeObject.AddComponent<platform::Slider>();
    volume.interactable = true;
    auto& gaugeObject = engine.CreateGameObject("gauge", &hud->transform());
    gaugeObject.AddComponent<platform::RectArea>().rect = {100.f, 700.f, 400.f, 50.f};
    auto& gauge = gaugeObject.AddComponent<platform::Slider>();
    gauge.SetValue(0.5f);

    Send(SDL_MOUSEBUTTONDOWN, 200, 520);
    EXPECT_FLOAT_EQ(volume.value(), 0.25f) << "the press sets the value under it";
    Send(SDL_MOUSEMOTION, 400, 560, 200, 40);
    EXPECT_FLOAT_EQ(volume.value(), 0.75f) << "leaving the bar sideways keeps the drag";
    Send(SDL_MOUSEMOTION, 650, 560, 250, 0);
    EXPECT_FLOAT_EQ(volume.value(), 1.f) << "past the end the value stops at the end";
    Send(SDL_MOUSEBUTTONUP, 650, 560);
    Send(SDL_MOUSEMOTION, 100, 560, -550, 0);
    EXPECT_FLOAT_EQ(volume.value(), 1.f) << "a released slider no longer follows";
    Send(SDL_MOUSEBUTTONDOWN, 90, 520);
    EXPECT_FLOAT_EQ(volume.value(), 0.f) << "a press on the knob's room at the start is the start";
    Send(SDL_MOUSEBUTTONUP, 90, 520);

    Send(SDL_MOUSEBUTTONDOWN, 150, 720);
    Send(SDL_MOUSEMOTION, 450, 720, 300, 0);
    Send(SDL_MOUSEBUTTONUP, 450, 720);
    EXPECT_FLOAT_EQ(gauge.value(), 0.5f);
    EXPECT_FALSE(heard.empty()) << "a press on a gauge belongs to the park";
}

}  // namespace

#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "ui/ToastUI.h"

namespace {

// What a screen draws is its own even where no widget is: a press on its plate, a picture or a label never
// falls through to the park or to a screen beneath.
TEST_F(PointerInputTest, APressOnADrawnPartOfAScreenStaysWithThatScreen) {
    auto& caption = engine.CreateGameObject("caption", &hud->transform());
    caption.AddComponent<platform::RectArea>().rect = {300.f, 300.f, 300.f, 60.f};
    caption.AddComponent<platform::Text>().text = "Zoo";
    auto& clear = engine.CreateGameObject("clear", &hud->transform());
    clear.AddComponent<platform::RectArea>().rect = {300.f, 400.f, 300.f, 60.f};
    clear.AddComponent<platform::Picture>().color = {0, 0, 0, 0};  // paints nothing
    // A panel opened over the HUD's button, a row's label on it.
    auto& options = engine.CreateGameObject("options");
    // The panel covers x 50 to 670 and y 1000 to 1260, and so the part of the HUD's button where
    // (100, 1230) falls. No child of the panel lies at that point, so the panel itself has to stop
    // the press.
    options.AddComponent<platform::RectArea>().rect = {50.f, 1000.f, 620.f, 260.f};
    auto& element = options.AddComponent<platform::UIElement>();
    element.elementName = "options";
    element.startHidden = false;
    element.Init();
    auto& row = engine.CreateGameObject("soundTxt", &options.transform());
    row.AddComponent<platform::RectArea>().rect = {70.f, 1020.f, 300.f, 60.f};
    row.AddComponent<platform::Text>().text = "Sound";
    // A toast passing over the enclosure is a notice: the park is tapped through it.
    auto& toast = engine.CreateGameObject("Toast");
    toast.AddComponent<platform::RectArea>().rect = {300.f, 600.f, 200.f, 100.f};
    toast.AddComponent<platform::Text>().text = "Saved";
    auto& notice = toast.AddComponent<platform::UIElement>();
    notice.elementName = "Toast";
    notice.startHidden = false;
    // The toast's text is drawn right over the enclosure; this flag is what keeps it from taking
    // the press as the caption does.
    notice.letsPressesThrough = true;
    notice.Init();
    toast.AddComponent<ToastUI>();
    engine.Step();
    frontend::FrameObjects objects;
    objects.Gather(engine);
    screens.TrackScreens(objects);

    for (const auto& [x, y] : {std::pair{100, 1230}, {200, 1050}, {450, 330}}) {  // plate over the button, label
        EXPECT_FALSE(screens.ParkHearsPress(x, y)) << x << "," << y;
        Send(SDL_MOUSEBUTTONDOWN, x, y);
        Send(SDL_MOUSEBUTTONUP, x, y);
    }
    EXPECT_TRUE(heard.empty()) << "no press on a drawn part reaches the park";
    EXPECT_EQ(clicked, 0) << "the HUD's button lies under the panel";
    // Puts the pointer over the panel for the wheel event that follows.
    Send(SDL_MOUSEMOTION, 200, 1050);
    Wheel(1.f);
    EXPECT_TRUE(heard.empty()) << "the wheel over the panel does not zoom the park under it";

    for (const auto& [x, y] : {std::pair{360, 640}, {450, 430}}) {  // under the toast, an invisible picture
        EXPECT_TRUE(screens.ParkHearsPress(x, y)) << x << "," << y;
        Send(SDL_MOUSEBUTTONDOWN, x, y);
        Send(SDL_MOUSEBUTTONUP, x, y);
    }
    // Two presses give a TouchDown and a SimpleTap each, so index 1 is the tap made through the
    // toast.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[1].gesture.pickedObject, &enclosure);
    // The pointer is still at (450, 430), where the last press left it.
    Wheel(1.f);
    ASSERT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard[4].kind, GestureKind::PinchOut) << "over bare park the wheel still zooms";

    element.Hide(true);
    engine.Step();
    objects.Gather(engine);
    screens.TrackScreens(objects);
    Send(SDL_MOUSEBUTTONDOWN, 100, 1230);
    Send(SDL_MOUSEBUTTONUP, 100, 1230);
    EXPECT_EQ(clicked, 1) << "with the panel gone the button is pressed again";
}

}  // namespace
