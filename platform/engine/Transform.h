#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vector3.h"

namespace platform {

class GameObject;

// Where a scene object stands. Local values are relative to the parent. The park is seen from above, so only
// the turn about the vertical axis (yaw, degrees) composes through parents; the other two angles of
// `localEulerAngles` tilt the object itself.
class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return _gameObject; }

    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale{1.f, 1.f, 1.f};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float yaw() const;  // world turn about the vertical axis, degrees
    Vector3 lossyScale() const;

    Transform* parent() const { return _parent; }
    // Keeps the world position when `keepWorld` is set, like moving an object in an editor.
    void SetParent(Transform* parent, bool keepWorld = false);
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }
    // Moves this object to `index` among its parent's children (clamped to the last place), which decides the
    // order in which its siblings are walked and drawn.
    void SetSiblingIndex(int index);
    Transform* Find(const std::string& childName) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    struct World {
        Vector3 position;
        float yaw;
        Vector3 scale;
    };
    World world() const;

    friend class Engine;
    void DetachChild(Transform* child);

    GameObject& _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace platform
