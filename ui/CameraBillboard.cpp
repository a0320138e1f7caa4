/*
 * Gives an object the same turn as a camera, on each late update or by a direct call.
 */
#include "ui/CameraBillboard.h"

void CameraBillboard::LateUpdate() {
    if (camera != nullptr) FaceLikeCamera(transform(), *camera);
}

void CameraBillboard::FaceLikeCamera(platform::Transform& object, const platform::Camera& camera) {
    const platform::Transform& view = camera.transform();
    const platform::Transform* parent = object.parent();
    // With the camera at yaw 90 and the parent at 30, the local yaw becomes 60; roll is set to 0.
    object.localEulerAngles = {view.localEulerAngles.x, view.yaw() - (parent != nullptr ? parent->yaw() : 0.f), 0.f};
}
