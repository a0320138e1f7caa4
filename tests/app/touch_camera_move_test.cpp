#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "economy/GameDocument.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/LayoutSpace.h"
#include "app/TouchCameraRig.h"
#include "frontend/FarView.h"
#include "services/UiScale.h"

namespace {

using platform::Gesture;
using platform::GestureKind;
using platform::Vector3;
using uitest::TouchCameraRig;

// Sets only the movement and leaves the position at its default, which is enough while the camera
// pans by a fixed step per pixel. DragAt below adds the position for pointer following.
Gesture Drag(float dx, float dy) {
    Gesture gesture;
    gesture.deltaPosition = {dx, dy};
    return gesture;
}

Gesture Pinch(float amount) {
    Gesture gesture;
    gesture.deltaPinch = amount;
    return gesture;
}

// At the fixed step of 1/60 s and speed 6 a pixel of drag moves the camera a tenth of a unit.
struct TouchCameraMoves : ::testing::Test {
    platform::Engine engine;

    // The flag lives in a singleton, so it is put back even when a test stops early; otherwise
    // later tests would find a camera that ignores them.
    void TearDown() override { Singleton<GameDocument>::Instance().IsTutorial = false; }
};

struct PanCase {
    const char* what;
    GestureKind kind;
    Vector3 start;
    float dx, dy;
    Vector3 expected;
};

TEST_F(TouchCameraMoves, ADragPansAgainstTheFingerWithinTheParkAndKeepsTheHeight) {
    // A drag of 100 pixels at 6 units a second and 1/60 s gives 100 * 6 / 60 = 10 units, so x goes
    // from -170 to -180. Near a limit the same drag is cut short: -495 would become -505 and stops
    // at -500.
    const std::vector<PanCase> cases{
        {"a drag to the right moves the camera left", GestureKind::Swipe, {-170, 200, -45}, 100, 0, {-180, 200, -45}},
        {"a drag up moves the camera back", GestureKind::Swipe, {-170, 200, -45}, 0, 100, {-170, 200, -55}},
        {"touch-down drags alike", GestureKind::TouchDown, {-170, 200, -45}, -50, -30, {-165, 200, -42}},
        {"x stops at -500", GestureKind::Swipe, {-495, 200, 0}, 100, 0, {-500, 200, 0}},
        {"x stops at 150", GestureKind::Swipe, {145, 200, 0}, -100, 0, {150, 200, 0}},
        {"z stops at -350", GestureKind::Swipe, {0, 200, -345}, 0, 100, {0, 200, -350}},
        {"z stops at 500", GestureKind::TouchDown, {0, 200, 495}, 0, -100, {0, 200, 500}},
        {"both at once", GestureKind::Swipe, {0, 37, 0}, 1e5f, -1e5f, {-500, 37, 500}},
    };
    TouchCameraRig rig(engine);
    for (const PanCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One rig serves all the cases, so the position is set anew and no case depends on where
        // the one before it ended.
        rig.object.transform().localPosition = c.start;
        TouchCameraRig::Raise(c.kind, Drag(c.dx, c.dy));
        const Vector3 at = rig.object.transform().localPosition;
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_EQ(at.y, c.expected.y) << "the height never changes";
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
    }
}

TEST_F(TouchCameraMoves, TheDirectionsAreTakenFromTheMainCameraAtStartAndStayFixed) {
    // With a yaw of 90 degrees forward points along +x and right along -z. Forward has a y of
    // exactly 0, so a pan cannot change the height.
    TouchCameraRig rig(engine, {0, 200, 0}, 90.f);
    EXPECT_NEAR(rig.touch.forward.x, 1.f, 1e-6f);
    EXPECT_NEAR(rig.touch.forward.z, 0.f, 1e-6f);
    EXPECT_EQ(rig.touch.forward.y, 0.f);
    EXPECT_NEAR(rig.touch.right.x, 0.f, 1e-6f);
    EXPECT_NEAR(rig.touch.right.z, -1.f, 1e-6f);

    rig.object.transform().localEulerAngles.y = 0.f;  // turning later does not change the pan directions
    // A drag of 100 pixels down moves the camera 10 units along forward. It still goes along x
    // after the yaw is set to 0, which shows that the directions were kept from the start.
    TouchCameraRig::Raise(GestureKind::Swipe, Drag(0, -100));
    EXPECT_NEAR(rig.object.transform().localPosition.x, 10.f, 1e-3f);
    EXPECT_NEAR(rig.object.transform().localPosition.z, 0.f, 1e-3f);
}

struct ZoomCase {
    const char* what;
    GestureKind kind;
    float size;
    float deltaPinch;
    int pinch;
    float expected;
};

TEST_F(TouchCameraMoves, PinchesZoomWithinTheirOwnRanges) {
    // The size changes by deltaPinch / pinch, so 30 / 15 takes 100 to 98, and 3 / 2 adds 1.5 and
    // not 1. The result is then clamped to a range that depends on the direction: 150 to 250 for
    // pinch-in, 50 to 200 for pinch-out. That is why 60 + 0.1 lands on 150 and 250 - 0.1 on 200.
    const std::vector<ZoomCase> cases{
        {"pinch-out zooms in", GestureKind::PinchOut, 100, 30, 15, 98},
        {"pinch-in zooms out", GestureKind::PinchIn, 160, 30, 15, 162},
        {"the divisor is a setting", GestureKind::PinchOut, 100, 30, 10, 97},
        {"the division is not whole", GestureKind::PinchIn, 160, 3, 2, 161.5f},
        {"pinch-in from 60 jumps to 150", GestureKind::PinchIn, 60, 1.5f, 15, 150},
        {"pinch-out from 250 jumps to 200", GestureKind::PinchOut, 250, 1.5f, 15, 200},
        {"zooming in stops at 50", GestureKind::PinchOut, 52, 60, 15, 50},
        {"zooming out stops at 250", GestureKind::PinchIn, 249, 60, 15, 250},
    };
    TouchCameraRig rig(engine);
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        rig.camera.orthographicSize = c.size;
        rig.touch.pinch = c.pinch;
        TouchCameraRig::Raise(c.kind, Pinch(c.deltaPinch));
        EXPECT_FLOAT_EQ(rig.camera.orthographicSize, c.expected);
    }
}

TEST_F(TouchCameraMoves, DuringTheTutorialDragsAndPinchesDoNothing) {
    TouchCameraRig rig(engine);
    rig.camera.orthographicSize = 100.f;
    Singleton<GameDocument>::Instance().IsTutorial = true;
    TouchCameraRig::Raise(GestureKind::Swipe, Drag(100, 100));
    TouchCameraRig::Raise(GestureKind::TouchDown, Drag(100, 100));
    TouchCameraRig::Raise(GestureKind::PinchIn, Pinch(300));
    TouchCameraRig::Raise(GestureKind::PinchOut, Pinch(300));
    EXPECT_EQ(rig.object.transform().localPosition, (Vector3{-170, 200, -45}));
    EXPECT_EQ(rig.camera.orthographicSize, 100.f);

    Singleton<GameDocument>::Instance().IsTutorial = false;
    // The same pinch now works: 300 / 15 = 20, and 100 - 20 = 80. It proves that the flag held the
    // camera still and not a missing handler.
    TouchCameraRig::Raise(GestureKind::PinchOut, Pinch(300));
    EXPECT_EQ(rig.camera.orthographicSize, 80.f) << "after the tutorial the camera moves again";
}

TEST_F(TouchCameraMoves, HandlersLiveFromStartToDestroy) {
    auto& gestures = platform::GestureService::Current();
    const size_t before = gestures.HandlerCount();
    // The object is put together by hand here, so the count can be read between adding the
    // component and its first step.
    platform::GameObject& object = engine.CreateGameObject("Main Camera");
    object.AddComponent<platform::Camera>();
    object.AddComponent<TouchCamera>();
    EXPECT_EQ(gestures.HandlerCount(), before) << "nothing is heard before the camera starts";
    engine.Step();
    EXPECT_EQ(gestures.HandlerCount(), before + 5);

    engine.Destroy(object);
    // The count is read after another step, once the destroyed object has had a frame in which to
    // go and take its handlers with it.
    engine.Step();
    EXPECT_EQ(gestures.HandlerCount(), before);
    for (GestureKind kind : {GestureKind::Swipe, GestureKind::PinchIn, GestureKind::PinchOut,
                             GestureKind::TouchDown, GestureKind::SimpleTap}) {
        TouchCameraRig::Raise(kind, Drag(10, 10));  // reaches no handler of the destroyed camera
    }
}

}  // namespace

namespace {

// The position is where the pointer is now, after the movement, so the point it came from is
// position minus deltaPosition.
Gesture DragAt(float x, float y, float dx, float dy) {
    Gesture gesture;
    gesture.position = {x, y};
    gesture.deltaPosition = {dx, dy};
    return gesture;
}

TEST_F(TouchCameraMoves, FollowingThePointerADragKeepsTheGroundUnderIt) {
    TouchCameraRig rig(engine);
    rig.touch.followPointer = true;
    rig.camera.pixelWidth = 1280.f;
    rig.camera.pixelHeight = 720.f;
    // The ground covered by one pixel changes with the zoom, so a fixed step per pixel could not
    // pass at both sizes.
    for (float size : {200.f, 80.f}) {
        SCOPED_TRACE(size);
        rig.camera.orthographicSize = size;
        rig.object.transform().localPosition = {-170, 200, -45};
        // This is the pixel where the drag began: 600 - 40 = 560 and 300 + 25 = 325. The ground
        // found there must lie under (600, 300) after the pan.
        const Vector3 grabbed = rig.camera.ScreenToGround(560.f, 325.f);
        TouchCameraRig::Raise(GestureKind::Swipe, DragAt(600.f, 300.f, 40.f, -25.f));
        const Vector3 under = rig.camera.ScreenToGround(600.f, 300.f);
        EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
        EXPECT_NEAR(under.z, grabbed.z, 1e-3f);
        EXPECT_EQ(rig.object.transform().localPosition.y, 200.f);
    }
}

// The ground seen in the part of the view the HUD leaves free.
TouchCamera::GroundArea SeenGround(const TouchCameraRig& rig) {
    const float w = rig.camera.pixelWidth;
    const float h = rig.camera.pixelHeight;
    TouchCamera::GroundArea seen{1e9f, -1e9f, 1e9f, -1e9f};
    const float scale = platform::LayoutSpace::Current().scale;
    for (float y : {rig.touch.coveredBottom * scale, h - rig.touch.coveredTop * scale})
        for (float x : {0.f, w}) {
            const Vector3 at = rig.camera.ScreenToGround(x, y);
            seen = {std::min(seen.minX, at.x), std::max(seen.maxX, at.x), std::min(seen.minZ, at.z),
                    std::max(seen.maxZ, at.z)};
        }
    return seen;
}

// In a wide and in a tall window, at the zoom the window's shape fitted: drags as far as they go bring each
// edge of the ground to the edge of the free view, and the free view never leaves the ground.
TEST_F(TouchCameraMoves, ThePanLimitsFitTheWindowsShapeSoEveryEdgeComesIntoViewWithNoEmptySpace) {
    const TouchCamera::GroundArea ground{-460.f, 120.f, -320.f, 460.f};
    const struct {
        float width, height;
    } shapes[] = {{1280.f, 720.f}, {720.f, 1280.f}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        TouchCameraRig rig(engine);
        rig.touch.followPointer = true;
        rig.touch.ground = ground;
        rig.touch.coveredTop = 72.f;  // layout units
        rig.touch.coveredBottom = 72.f;
        rig.camera.pixelWidth = shape.width;
        rig.camera.pixelHeight = shape.height;
        rig.camera.orthographicSize = 250.f;
        engine.Step();  // the window's new shape zooms in until the ground fills it
        const float cx = shape.width / 2.f;
        const float cy = shape.height / 2.f;
        auto far = [&](float dx, float dy) { TouchCameraRig::Raise(GestureKind::Swipe, DragAt(cx, cy, dx, dy)); };
        auto within = [&] {
            const auto seen = SeenGround(rig);
            EXPECT_GE(seen.minX, ground.minX - 1e-2f);
            EXPECT_LE(seen.maxX, ground.maxX + 1e-2f);
            EXPECT_GE(seen.minZ, ground.minZ - 1e-2f);
            EXPECT_LE(seen.maxZ, ground.maxZ + 1e-2f);
            return seen;
        };
        far(1e5f, 0.f);  // the ground dragged right: its left edge comes into view
        EXPECT_NEAR(within().minX, ground.minX, 1e-2f);
        far(-1e5f, 0.f);
        EXPECT_NEAR(within().maxX, ground.maxX, 1e-2f);
        far(0.f, -1e5f);  // dragged down: the far (top) edge
        EXPECT_NEAR(within().maxZ, ground.maxZ, 1e-2f);
        far(0.f, 1e5f);
        EXPECT_NEAR(within().minZ, ground.minZ, 1e-2f);
    }
}

// Along one axis the free view either lies within the ground or holds all of it with the ground centred: it
// never drifts off the park into the land beyond.
void ExpectKeptToTheGround(const TouchCamera::GroundArea& seen, const TouchCamera::GroundArea& ground) {
    auto axis = [](float seenLow, float seenHigh, float low, float high, const char* name) {
        SCOPED_TRACE(name);
        if (seenHigh - seenLow <= high - low + 1e-2f) {
            EXPECT_GE(seenLow, low - 1e-2f);
            EXPECT_LE(seenHigh, high + 1e-2f);
        } else {
            EXPECT_NEAR(seenLow + seenHigh, low + high, 1e-2f) << "the ground centred";
        }
    };
    axis(seen.minX, seen.maxX, ground.minX, ground.maxX, "x");
    axis(seen.minZ, seen.maxZ, ground.minZ, ground.maxZ, "z");
}

// The wheel zooms out past the rules' range until the whole park is in the free view, at every window from
// 800 x 600 to 3840 x 2160 (and a tall one), fitted on the axis where the park is larger than the window's shape
// and letterboxed on the other; the view is far enough out there for the far view's plainer look.
// Drags then move nothing off the park, and the wheel brings the zoom back in.
TEST_F(TouchCameraMoves, ZoomingOutAllTheWayShowsTheWholeParkAtEveryWindowSize) {
    const TouchCamera::GroundArea ground{-485.f, 145.f, -360.f, 500.f};  // the park's ground with its margin
    const struct {
        int width, height;
    } windows[] = {{800, 600}, {1280, 720}, {1920, 1080}, {3840, 2160}, {720, 1280}};
    const platform::LayoutSpace saved = platform::LayoutSpace::Current();
    for (const auto& window : windows) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        const float uiScale = UiScale::Automatic(window.width, window.height, 0.f);
        platform::LayoutSpace::Current() = platform::LayoutSpace::ForWindow(window.width, window.height, uiScale);
        TouchCameraRig rig(engine);
        rig.touch.followPointer = true;
        rig.touch.ground = ground;
        rig.touch.coveredTop = 100.f;  // layout units, as the HUD's bars
        rig.touch.coveredBottom = 72.f;
        rig.camera.pixelWidth = static_cast<float>(window.width);
        rig.camera.pixelHeight = static_cast<float>(window.height);
        rig.camera.orthographicSize = 200.f;
        engine.Step();
        for (int notch = 0; notch < 60; ++notch) TouchCameraRig::Raise(GestureKind::PinchIn, Pinch(60.f));
        const float whole = rig.camera.orthographicSize;
        auto seen = SeenGround(rig);
        EXPECT_LE(seen.minX, ground.minX + 1e-2f);
        EXPECT_GE(seen.maxX, ground.maxX - 1e-2f);
        EXPECT_LE(seen.minZ, ground.minZ + 1e-2f);
        EXPECT_GE(seen.maxZ, ground.maxZ - 1e-2f);
        const bool fitsAcross = std::abs((seen.maxX - seen.minX) - (ground.maxX - ground.minX)) < 0.5f;
        const bool fitsDeep = std::abs((seen.maxZ - seen.minZ) - (ground.maxZ - ground.minZ)) < 0.5f;
        EXPECT_TRUE(fitsAcross || fitsDeep) << "zoomed out no further than the whole park";
        ExpectKeptToTheGround(seen, ground);
        EXPECT_TRUE(frontend::FarView::IsFar(rig.camera, uiScale)) << rig.camera.PixelsPerUnit() << " pixels a unit";

        const float cx = static_cast<float>(window.width) / 2.f;
        const float cy = static_cast<float>(window.height) / 2.f;
        for (const auto& [dx, dy] : {std::pair{1e5f, 0.f}, {-1e5f, 0.f}, {0.f, 1e5f}, {0.f, -1e5f}}) {
            TouchCameraRig::Raise(GestureKind::Swipe, DragAt(cx, cy, dx, dy));
            ExpectKeptToTheGround(SeenGround(rig), ground);
        }
        TouchCameraRig::Raise(GestureKind::PinchOut, Pinch(60.f));
        EXPECT_LT(rig.camera.orthographicSize, whole) << "a notch in comes back from the whole park";
        for (int notch = 0; notch < 60; ++notch) TouchCameraRig::Raise(GestureKind::PinchOut, Pinch(60.f));
        EXPECT_FLOAT_EQ(rig.camera.orthographicSize, 50.f) << "and on in to the closest zoom";
        ExpectKeptToTheGround(SeenGround(rig), ground);
        TouchCameraRig::Raise(GestureKind::PinchIn, Pinch(60.f * 100.f));
        EXPECT_NEAR(rig.camera.orthographicSize, whole, 1e-2f) << "one large turn of the wheel goes as far";
    }
    platform::LayoutSpace::Current() = saved;
}

}  // namespace
