#include "ui/MinimapCamera.h"

namespace {

constexpr float kStraightDown = 90.f;

}  // namespace

void MinimapCamera::Start() {
    SetPosition();
    SetRotation();
}

void MinimapCamera::LateUpdate() {
    if (Player != nullptr) SetPosition();
    if (RotateWithPlayer && MainCamera != nullptr) SetRotation();
}

void MinimapCamera::SetPosition() {
    if (Player == nullptr) return;
    const platform::Vector3 followed = Player->position();
    transform().SetPosition({followed.x, transform().position().y, followed.z});
}

// Only yaw passes through parents, so the local yaw is the main camera's less this object's parent's.
void MinimapCamera::SetRotation() {
    const float heading = MainCamera != nullptr ? MainCamera->transform().yaw() : 0.f;
    const platform::Transform* parent = transform().parent();
    transform().localEulerAngles = {kStraightDown, heading - (parent != nullptr ? parent->yaw() : 0.f), 0.f};
}
