#pragma once

#include "platform/engine/Vector3.h"

namespace platform {

// An axis-aligned box on the ground: the walkable ground itself, or something that blocks walking.
struct NavBox {
    Vector3 center;
    Vector3 size;

    Vector3 Min() const { return center - size * 0.5f; }
    Vector3 Max() const { return center + size * 0.5f; }
    // Inside on the ground plane; height does not matter for walking.
    bool ContainsOnGround(Vector3 point) const {
        const Vector3 low = Min();
        const Vector3 high = Max();
        return point.x > low.x && point.x < high.x && point.z > low.z && point.z < high.z;
    }
};

}  // namespace platform
