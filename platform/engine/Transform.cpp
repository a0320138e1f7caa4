#include "platform/engine/Transform.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "platform/engine/GameObject.h"

namespace platform {
namespace {

Vector3 RotateYaw(Vector3 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

Vector3 Transform::position() const {
    if (_parent == nullptr) return localPosition;
    const Vector3 scaled = localPosition * _parent->lossyScale();
    return _parent->position() + RotateYaw(scaled, _parent->yaw());
}

void Transform::SetPosition(Vector3 world) {
    if (_parent == nullptr) {
        localPosition = world;
        return;
    }
    const Vector3 offset = RotateYaw(world - _parent->position(), -_parent->yaw());
    const Vector3 scale = _parent->lossyScale();
    auto safeDivide = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    localPosition = {safeDivide(offset.x, scale.x), safeDivide(offset.y, scale.y), safeDivide(offset.z, scale.z)};
}

float Transform::yaw() const {
    return localEulerAngles.y + (_parent == nullptr ? 0.f : _parent->yaw());
}

Vector3 Transform::lossyScale() const {
    return _parent == nullptr ? localScale : localScale * _parent->lossyScale();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == _parent) return;
    // A parent inside this object's own subtree would make a cycle; refuse it.
    if (newParent != nullptr && (newParent == this || newParent->IsChildOf(*this))) return;
    const Vector3 world = position();
    if (_parent != nullptr) _parent->DetachChild(this);
    _parent = newParent;
    if (_parent != nullptr) _parent->_children.push_back(this);
    _gameObject.OnParentChanged();
    if (keepWorld) SetPosition(world);
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : _children) {
        if (child->gameObject().name == childName) return child;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = _parent; t != nullptr; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::DetachChild(Transform* child) {
    _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
}

}  // namespace platform
