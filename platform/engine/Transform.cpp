#include "platform/engine/Transform.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "platform/engine/GameObject.h"

namespace platform {
namespace {

Vector3 RotateYaw(Vector3 v, float degrees) {
    // Most objects are not turned; their offsets need no sine and cosine.
    if (degrees == 0.f) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

}  // namespace

// Place, turn and scale in the world, worked out from the top of the tree down in one pass, with the same
// arithmetic in the same order as asking each parent for its own.
Transform::World Transform::world() const {
    if (_parent == nullptr) return {localPosition, localEulerAngles.y + 0.f, localScale};
    const World above = _parent->world();
    return {above.position + RotateYaw(localPosition * above.scale, above.yaw), localEulerAngles.y + above.yaw,
            localScale * above.scale};
}

Vector3 Transform::position() const { return world().position; }

void Transform::SetPosition(Vector3 world) {
    if (_parent == nullptr) {
        localPosition = world;
        return;
    }
    const World above = _parent->world();
    const Vector3 offset = RotateYaw(world - above.position, -above.yaw);
    const Vector3 scale = above.scale;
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
