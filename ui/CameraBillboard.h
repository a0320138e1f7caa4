#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

// Keeps a sign or label turned the same way as a camera (not towards it), so it reads flat on the screen.
class CameraBillboard : public platform::Behaviour {
public:
    platform::Camera* camera = nullptr;

    // After every other update, so it follows the camera's turn of this frame.
    void LateUpdate() override;

    // Turns `object` to look along the camera's forward with the camera's up: it takes the camera's tilt and
    // its world yaw (less the object's parent's, since only yaw passes through parents).
    static void FaceLikeCamera(platform::Transform& object, const platform::Camera& camera);
};
