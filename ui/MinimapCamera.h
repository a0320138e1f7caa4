#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

// Holds the minimap camera straight above the followed object, at the minimap camera's own height, and turns
// it with the main camera's heading so the minimap is oriented like the park view.
class MinimapCamera : public platform::Behaviour {
public:
    platform::Transform* Player = nullptr;
    platform::Camera* MainCamera = nullptr;
    bool RotateWithPlayer = true;

    void Start() override;
    // After every other update, so it sees where the followed object and the main camera ended the frame.
    void LateUpdate() override;

private:
    void SetPosition();
    void SetRotation();
};
