#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"

namespace frontend {

// An animal between its strolls is drawn pottering about its spot: it steps to a nearby place, pauses there,
// turns and steps on, always inside its enclosure. The enclosure's own rules (where and when an animal
// strolls) stay as they are; this is only where its picture stands.
struct WanderPose {
    platform::Vector3 offset;  // from the animal's own place, on the ground
    bool moving = false;
    bool facingRight = false;  // toward the place it steps to, or stepped to last
};

// The area an enclosure's animals keep to, on the ground (x and z).
struct GroundArea {
    float minX = 0.f;
    float maxX = 0.f;
    float minZ = 0.f;
    float maxZ = 0.f;
};

// Where an animal `seed` stands about its spot at `time`: within `reach` of it, stepping for part of each
// turn and pausing for the rest. The same time and seed give the same pose.
WanderPose Pottering(double time, uint32_t seed, float reach);
// `at` moved the least into `area` shrunk by `margin` on every side (to its middle when the area is narrower
// than twice the margin), so a drawn animal's feet never leave its enclosure.
platform::Vector3 KeepInside(platform::Vector3 at, const GroundArea& area, float margin);

}  // namespace frontend
