#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

// A box-shaped volume around its object, upright in the park (the enclosures' areas).
class BoxCollider : public platform::CopyableBehaviour<BoxCollider> {
public:
    struct Bounds {
        platform::Vector3 min;
        platform::Vector3 max;
    };

    platform::Vector3 center;  // offset from the object, in its own units
    platform::Vector3 size{1.f, 1.f, 1.f};

    // The box in world units, scaled with its object.
    Bounds bounds() const;
};
