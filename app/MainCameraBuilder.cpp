#include "app/MainCameraBuilder.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/LayoutSpace.h"
#include "screens/MainHudLayout.h"
#include "ui/MinimapCamera.h"
#include "app/TouchCamera.h"

namespace {

// Where the view opens: over the entrance plaza, so the bus stop, the entrance and the lanes with their
// queues are in view between the HUD's bars (the enclosures lie south of it, a drag away).
constexpr platform::Vector3 kParkCentre{-185.f, 0.f, 315.f};
constexpr float kMainTilt = 60.f;
constexpr float kMainHeight = 200.f;
constexpr float kMainSize = 200.f;
constexpr float kMinimapHeight = 500.f;
constexpr float kMinimapSize = 400.f;
// The HUD's top row (balances, name) and bottom buttons, in layout units.
constexpr float kHudTop = MainHudLayout::kTopBar.height;
constexpr float kHudBottom = platform::LayoutSpace::kMinHeight - MainHudLayout::kBottomBar.y;

// A camera tilted down looks at the ground this far ahead of the point below it.
float GroundReach(float height, float tiltDegrees) {
    return height / std::tan(tiltDegrees * std::numbers::pi_v<float> / 180.f);
}

platform::Camera& BuildMain(platform::GameObject& object) {
    object.tag = platform::Camera::kMainCameraTag;
    object.transform().localPosition = {kParkCentre.x, kMainHeight,
                                        kParkCentre.z - GroundReach(kMainHeight, kMainTilt)};
    object.transform().localEulerAngles = {kMainTilt, 0.f, 0.f};
    auto& camera = object.AddComponent<platform::Camera>();
    camera.orthographicSize = kMainSize;
    auto& touch = object.AddComponent<TouchCamera>();
    touch.followPointer = true;  // a desktop game: the mouse drags the ground
    touch.coveredTop = kHudTop;
    touch.coveredBottom = kHudBottom;
    return camera;
}

void BuildMinimap(platform::GameObject& object, platform::Camera& mainCamera) {
    const platform::Vector3 followed = mainCamera.transform().position();
    object.transform().localPosition = {followed.x, kMinimapHeight, followed.z};
    object.transform().localEulerAngles = {90.f, 0.f, 0.f};
    object.AddComponent<platform::Camera>().orthographicSize = kMinimapSize;
    auto& minimap = object.AddComponent<MinimapCamera>();
    minimap.Player = &mainCamera.transform();
    minimap.MainCamera = &mainCamera;
    minimap.RotateWithPlayer = true;
}

}  // namespace

platform::GameObject& BuildMainCamera(platform::Engine& engine, platform::Scene& scene) {
    platform::GameObject& main = engine.CreateGameObject("Main Camera", nullptr, &scene);
    platform::Camera& camera = BuildMain(main);
    BuildMinimap(engine.CreateGameObject("Minimap Camera", nullptr, &scene), camera);
    return main;
}
