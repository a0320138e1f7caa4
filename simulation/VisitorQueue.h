#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

class HumanController;

// A lane's queue, the part of the lane its visitors deal with: they join it, leave it, ask where their place
// is, and when one gives up it asks the lane to walk the rest up. The queue itself never moves a visitor,
// so the visitors' code depends on it and not on the lane that bills them.
class VisitorQueue : public platform::Behaviour {
public:
    static constexpr float kPlaceSpacing = 10.f;  // queue places lie this far apart along +z

    std::vector<HumanController*> billingHumanList;  // first in line first

    // Puts the visitor at the back; answers its place in line, counted from 1.
    int32_t Join(HumanController& human);
    // Takes the visitor out of the queue; false when it was not in it.
    bool Leave(HumanController& human);
    bool Holds(const HumanController& human) const;
    // Place `place` (0 = the counter) of the queue.
    platform::Vector3 QueuePlace(std::size_t place) const;
    // After a visitor gave up: the lane sends every queued visitor to its place again.
    virtual void WalkUp() = 0;
};
