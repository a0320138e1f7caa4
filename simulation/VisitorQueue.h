#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/Vector3.h"

class HumanController;

// A lane's queue as its visitors see it. The lane bills its visitors and walks them up; a visitor only joins,
// leaves, asks where its place is and has the queue walk up when it gives up. Visitors know their lane by
// this face alone, so the visitor's code does not depend on the lane's.
class VisitorQueue {
public:
    // Puts the visitor at the back; answers its place in line, counted from 1.
    virtual int32_t Join(HumanController& human) = 0;
    // Takes the visitor out of the queue; false when it was not in it.
    virtual bool Leave(HumanController& human) = 0;
    virtual bool Holds(const HumanController& human) const = 0;
    // Place `place` (0 = the counter) of the queue.
    virtual platform::Vector3 QueuePlace(std::size_t place) const = 0;
    // Sends every queued visitor to its place, first in line to the counter.
    virtual void RefreshHumanList() = 0;

protected:
    ~VisitorQueue() = default;
};
