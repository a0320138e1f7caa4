/*
 * Turns the box's local centre and size into world-space corners; the object's rotation plays no
 * part.
 */
#include "simulation/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

BoxCollider::Bounds BoxCollider::bounds() const {
    const platform::Vector3 scale = transform().lossyScale();
    const platform::Vector3 middle = transform().position() + center * scale;
    // A negative scale would otherwise swap the min and max corners.
    const platform::Vector3 half{std::abs(size.x * scale.x) / 2.f, std::abs(size.y * scale.y) / 2.f,
                                 std::abs(size.z * scale.z) / 2.f};
    return {middle - half, middle + half};
}
