#include <gtest/gtest.h>

#include <cmath>

#include "ui/ScreenExtensionMethods.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Rect.h"

namespace {

using platform::Rect;
using platform::Vector3;

// A 1280 x 720 window, laid out at the UI scale of the case (layout units are that many pixels each).
// The park camera looks straight down at the origin, 3.6 pixels a world unit.
struct UICameraWorld {
    platform::Engine engine;
    platform::GameObject& cameraObject = engine.CreateGameObject("Main Camera");
    platform::Camera& camera = cameraObject.AddComponent<platform::Camera>();

    UICameraWorld() {
        cameraObject.tag = platform::Camera::kMainCameraTag;
        cameraObject.transform().localPosition = {0.f, 200.f, 0.f};
        cameraObject.transform().localEulerAngles = {90.f, 0.f, 0.f};
        camera.orthographicSize = 100.f;
        camera.pixelWidth = 1280.f;
        camera.pixelHeight = 720.f;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_FLOAT_EQ(actual.z, 0.f);
}

TEST(GetUICameraPos, PutsAParkPointOnTheCanvasRectangleWhereTheWindowShowsIt) {
    struct Case {
        const char* what;
        Vector3 world;
        Rect rect;
        float scale;
        Vector3 expected;
    };
    const Case cases[] = {
        {"the middle of the view is the window's middle", {0.f, 0.f, 0.f}, {0.f, 0.f, 1280.f, 720.f}, 1.f, {640.f, 360.f, 0.f}},
        {"east is to the right", {10.f, 0.f, 0.f}, {0.f, 0.f, 1280.f, 720.f}, 1.f, {676.f, 360.f, 0.f}},
        {"north is up the window", {0.f, 0.f, 10.f}, {0.f, 0.f, 1280.f, 720.f}, 1.f, {640.f, 324.f, 0.f}},
        {"a point outside the view gives a place outside the window", {-200.f, 0.f, 0.f}, {0.f, 0.f, 1280.f, 720.f},
         1.f, {-80.f, 360.f, 0.f}},
        {"relative to the rectangle's corner", {10.f, 0.f, 10.f}, {100.f, 200.f, 300.f, 300.f}, 1.f, {576.f, 124.f, 0.f}},
        {"at twice the scale a layout unit is two pixels", {10.f, 0.f, 10.f}, {0.f, 0.f, 640.f, 360.f}, 2.f,
         {338.f, 162.f, 0.f}},
    };
    UICameraWorld world;
    const platform::LayoutSpace kept = platform::LayoutSpace::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LayoutSpace::Current() = {1280.f / c.scale, 720.f / c.scale, c.scale};
        ExpectNear(ExtensionMethods::GetUICameraPos(c.world, c.rect), c.expected);
    }
    platform::LayoutSpace::Current() = kept;
}

TEST(GetUICameraPos, AWorldPointIsLoweredOntoTheGroundFirst) {
    UICameraWorld world;
    world.cameraObject.transform().localEulerAngles = {60.f, 0.f, 0.f};
    const Rect canvas{0.f, 0.f, 720.f, 1280.f};
    const Vector3 ground = ExtensionMethods::GetUICameraPos({20.f, 0.f, 30.f}, canvas);
    ExpectNear(ExtensionMethods::GetUICameraPos({20.f, 50.f, 30.f}, canvas), ground);
    const Vector3 raised = world.camera.WorldToScreenPoint({20.f, 50.f, 30.f});
    EXPECT_GT(std::abs((720.f - raised.y) - ground.y), 10.f) << "a tilted view shows a raised point higher";
}

TEST(GetUICameraPos, ACameraTaggedUICameraMapsTheCanvasByItsOwnSize) {
    UICameraWorld world;
    auto& ui = world.engine.CreateGameObject("UI Camera");
    ui.tag = "UICamera";
    auto& uiCamera = ui.AddComponent<platform::Camera>();
    uiCamera.pixelWidth = 720.f;
    uiCamera.pixelHeight = 1280.f;  // the canvas fills it at scale 1
    ExpectNear(ExtensionMethods::GetUICameraPos({10.f, 0.f, 0.f}, {0.f, 0.f, 720.f, 1280.f}), {676.f, 920.f, 0.f});
}

TEST(GetUICameraPos, WithoutAParkCameraThereIsNoPlace) {
    UICameraWorld world;
    world.cameraObject.SetActive(false);
    ExpectNear(ExtensionMethods::GetUICameraPos({10.f, 0.f, 10.f}, {0.f, 0.f, 720.f, 1280.f}), {0.f, 0.f, 0.f});
}

}  // namespace
