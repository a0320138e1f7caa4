/*
 * Checks the mapping between world and screen points, the choice of main camera, and how
 * GestureService calls its handlers. The camera tests place cameras with Make and compare results
 * with positions worked out by hand for a 1280 x 720 view. The gesture tests record calls in a
 * list or counter and read it straight after Raise, so they depend on handlers having run by the
 * time Raise returns. Several change the handlers while a gesture is being reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/GestureService.h"

namespace {

using platform::Camera;
using platform::GestureKind;
using platform::GestureService;
using platform::Vector3;

// A 1280 x 720 view of half-height 100: 3.6 pixels per unit.
struct CameraView : ::testing::Test {
    platform::Engine engine;

    // Each call adds another object to the same engine and removes none, so cameras pile up within
    // a test. That matters to the main camera test, where order counts.
    Camera& Make(Vector3 position, float tilt, float yaw, const std::string& name = "Camera") {
        platform::GameObject& object = engine.CreateGameObject(name);
        object.transform().localPosition = position;
        object.transform().localEulerAngles = {tilt, yaw, 0.f};
        auto& camera = object.AddComponent<Camera>();
        // Half of the view's height in world units: 720 pixels over 200 units give the 3.6 pixels
        // per unit behind the expected values.
        camera.orthographicSize = 100.f;
        return camera;
    }
};

struct ScreenCase {
    const char* what;
    float tilt, yaw;
    Vector3 world;
    Vector3 screen;
};

TEST_F(CameraView, WorldPointsLandWhereTheViewPutsThem) {
    const float sin60 = std::sin(60.f * std::numbers::pi_v<float> / 180.f);
    // The 0.5 is the cosine of 60 degrees, so ahead is about 115.47 and slant about 230.94.
    const float ahead = 200.f * 0.5f / sin60;  // the ground at the centre of a view from 200 up, tilted 60
    const float slant = 200.f / sin60;
    // Screen z is the depth along the view. Straight down, (10, 0, 20) lands at 640 + 36 = 676 and
    // 360 + 72 = 432. With the quarter turn it lands at 640 - 72 = 568 and 360 + 36 = 396. Under
    // the tilt, a point raised by 10 moves up 10 * 0.5 * 3.6 = 18 pixels.
    const std::vector<ScreenCase> cases{
        {"straight down: x across, z up the screen", 90, 0, {10, 0, 20}, {676, 432, 200}},
        {"straight down turned a quarter: x up the screen", 90, 90, {10, 0, 20}, {568, 396, 200}},
        {"tilted: the ground ahead is the centre", 60, 0, {0, 0, ahead}, {640, 360, slant}},
        {"tilted: across is unchanged by the tilt", 60, 0, {-25, 0, ahead}, {550, 360, slant}},
        {"tilted: a raised point shows higher and nearer", 60, 0, {0, 10, ahead}, {640, 378, slant - 10 * sin60}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Camera& camera = Make({0, 200, 0}, c.tilt, c.yaw);
        const Vector3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(screen.z, c.screen.z, 1e-3f);
    }
}

TEST_F(CameraView, AScreenPointMapsToTheGroundAndBack) {
    const Camera& camera = Make({-170, 200, -45}, 60, 30);
    // The second height shows that the plane asked for is used, not just y = 0.
    for (float height : {0.f, 5.f}) {
        // The centre, two opposite corners and an off-centre point, so an error that grows away
        // from the centre is caught too.
        for (Vector3 pixel : {Vector3{640, 360, 0}, Vector3{0, 0, 0}, Vector3{1280, 720, 0}, Vector3{100, 650, 0}}) {
            const Vector3 ground = camera.ScreenToGround(pixel.x, pixel.y, height);
            EXPECT_NEAR(ground.y, height, 1e-3f);
            const Vector3 back = camera.WorldToScreenPoint(ground);
            EXPECT_NEAR(back.x, pixel.x, 1e-2f);
            EXPECT_NEAR(back.y, pixel.y, 1e-2f);
            EXPECT_GT(back.z, 0.f) << "the ground is in front of the camera";
        }
    }
}

TEST_F(CameraView, TheMainCameraIsTheFirstWorkingOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& off = Make({}, 60, 0, "Close-up");
    off.gameObject().tag = Camera::kMainCameraTag;
    off.SetEnabled(false);
    Make({}, 60, 0, "Other");
    // One camera has the tag but is off, the other is on but lacks the tag; neither may be chosen.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& park = Make({}, 60, 0, "Main Camera");
    park.gameObject().tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), &park) << "a switched-off camera carrying the tag is passed over";
    // Deactivating the object has to rule its camera out just as disabling the component did
    // above.
    park.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(GestureServiceTest, HandlersOfAKindHearItInTheOrderTheyWereAdded) {
    GestureService gestures;
    std::vector<std::string> heard;
    gestures.Add(GestureKind::Swipe, [&](const platform::Gesture&) { heard.push_back("first"); });
    gestures.Add(GestureKind::PinchIn, [&](const platform::Gesture&) { heard.push_back("pinch"); });
    gestures.Add(GestureKind::Swipe, [&](const platform::Gesture& gesture) {
        heard.push_back(std::to_string(static_cast<int>(gesture.deltaPosition.x)));
    });
    platform::Gesture swipe;
    swipe.deltaPosition = {7.f, 0.f};
    // The PinchIn handler must stay silent, and the 7 shows that the gesture's own data reaches
    // the handler.
    gestures.Raise(GestureKind::Swipe, swipe);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "7"}));
}

TEST(GestureServiceTest, AHandlerRemovedWhileAGestureIsReportedIsSkippedAndOneAddedWaits) {
    GestureService gestures;
    std::vector<std::string> heard;
    // Captured by reference, because the id is not known until the later Add returns, after the
    // first handler has been made.
    GestureService::HandlerId second = 0;
    gestures.Add(GestureKind::SimpleTap, [&](const platform::Gesture&) {
        heard.push_back("first");
        // On the second Raise this id is already gone, so the call must again change nothing.
        gestures.Remove(second);
        gestures.Add(GestureKind::SimpleTap, [&](const platform::Gesture&) { heard.push_back("late"); });
    });
    second = gestures.Add(GestureKind::SimpleTap, [&](const platform::Gesture&) { heard.push_back("second"); });
    const GestureService::HandlerId self = gestures.Add(GestureKind::SimpleTap, [&](const platform::Gesture&) {
        heard.push_back("third");
    });
    // The first handler drops the second before its turn and adds one that must not be heard in
    // this round.
    gestures.Raise(GestureKind::SimpleTap, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));

    heard.clear();
    gestures.Remove(self);
    gestures.Remove(12345);  // an unknown id changes nothing
    // Now the handler added in the first round is heard, while another is added behind it. That
    // leaves the first handler and two late ones, the 3 counted below.
    gestures.Raise(GestureKind::SimpleTap, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
    EXPECT_EQ(gestures.HandlerCount(), 3u) << "each tap by the first handler added one more";
}

TEST(GestureServiceTest, AHandlerMayRemoveItselfWhileItRuns) {
    GestureService gestures;
    int calls = 0;
    GestureService::HandlerId id = 0;
    id = gestures.Add(GestureKind::PinchOut, [&](const platform::Gesture&) {
        // The handler still uses its captures after this call, so the service must keep the
        // callable alive until it returns.
        gestures.Remove(id);
        ++calls;  // runs on after its entry is gone
    });
    gestures.Raise(GestureKind::PinchOut, {});
    // The second Raise finds no handler left, so the count stays at 1.
    gestures.Raise(GestureKind::PinchOut, {});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gestures.HandlerCount(), 0u);
}

}  // namespace
