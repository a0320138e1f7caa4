#include "platform/engine/Camera.h"

#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.f;

float Pitch(const Transform& transform) { return transform.localEulerAngles.x * kDegrees; }
float Yaw(const Transform& transform) { return transform.yaw() * kDegrees; }

}  // namespace

Vector3 Camera::forward() const {
    const float p = Pitch(transform());
    const float y = Yaw(transform());
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

Vector3 Camera::up() const {
    const float p = Pitch(transform());
    const float y = Yaw(transform());
    return {std::sin(y) * std::sin(p), std::cos(p), std::cos(y) * std::sin(p)};
}

Vector3 Camera::right() const {
    const float y = Yaw(transform());
    return {std::cos(y), 0.f, -std::sin(y)};
}

float Camera::PixelsPerUnit() const {
    return orthographicSize > 0.f ? pixelHeight / (2.f * orthographicSize) : 0.f;
}

Camera::Projection Camera::projection() const {
    return {transform().position(), right(), up(), forward(), PixelsPerUnit(), pixelWidth, pixelHeight};
}

Vector3 Camera::Projection::WorldToScreenPoint(Vector3 world) const {
    const Vector3 offset = world - position;
    return {pixelWidth / 2.f + Vector3::Dot(offset, right) * scale, pixelHeight / 2.f + Vector3::Dot(offset, up) * scale,
            Vector3::Dot(offset, forward)};
}

Ray Camera::ScreenPointToRay(float x, float y) const {
    const float scale = PixelsPerUnit();
    const float across = scale > 0.f ? (x - pixelWidth / 2.f) / scale : 0.f;
    const float upward = scale > 0.f ? (y - pixelHeight / 2.f) / scale : 0.f;
    return {transform().position() + right() * across + up() * upward, forward()};
}

Vector3 Camera::ScreenToGround(float x, float y, float height) const {
    const Ray ray = ScreenPointToRay(x, y);
    // A camera that looks level never meets the ground; its own point is the best answer then.
    if (ray.direction.y == 0.f) return ray.origin;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    return ray.origin + ray.direction * distance;
}

Camera* Camera::main() {
    // Several objects may carry the tag (a close-up camera switched off between uses); the first one whose
    // camera works is the main one. An object counts by its first camera, as asking it for its camera gives.
    // The engine keeps its cameras in an index, so this looks at a handful of cameras, not at every object.
    for (Camera* camera : Engine::Current().FindObjectsOfType<Camera>()) {
        const GameObject& object = camera->gameObject();
        if (object.tag != kMainCameraTag || object.GetComponent<Camera>() != camera) continue;
        if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace platform
