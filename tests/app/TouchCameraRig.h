#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/GestureService.h"
#include "app/TouchCamera.h"

namespace uitest {

// The park camera as the main scene has it (tagged "MainCamera", tilted 60 degrees down) with its touch
// controls, started by one frame.
struct TouchCameraRig {
    platform::GameObject& object;
    platform::Camera& camera;
    TouchCamera& touch;

    explicit TouchCameraRig(platform::Engine& engine, platform::Vector3 position = {-170.f, 200.f, -45.f},
                            float yaw = 0.f)
        : object(MakeObject(engine, position, yaw)),
          camera(object.AddComponent<platform::Camera>()),
          touch(object.AddComponent<TouchCamera>()) {
        engine.Step();
    }

    static void Raise(platform::GestureKind kind, const platform::Gesture& gesture) {
        platform::GestureService::Current().Raise(kind, gesture);
    }

private:
    static platform::GameObject& MakeObject(platform::Engine& engine, platform::Vector3 position, float yaw) {
        platform::GameObject& made = engine.CreateGameObject("Main Camera");
        made.tag = platform::Camera::kMainCameraTag;
        made.transform().localPosition = position;
        made.transform().localEulerAngles = {60.f, yaw, 0.f};
        return made;
    }
};

}  // namespace uitest
