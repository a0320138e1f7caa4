/*
 * Keeps a lane's visitors in arrival order as plain pointers it doesn't own, so a visitor must
 * leave before it is destroyed.
 */
#include "simulation/VisitorQueue.h"

#include <algorithm>

#include "platform/engine/Transform.h"

int32_t VisitorQueue::Join(HumanController& human) {
    billingHumanList.push_back(&human);
    return static_cast<int32_t>(billingHumanList.size());
}

bool VisitorQueue::Holds(const HumanController& human) const {
    return std::find(billingHumanList.begin(), billingHumanList.end(), &human) != billingHumanList.end();
}

bool VisitorQueue::Leave(HumanController& human) {
    const auto found = std::find(billingHumanList.begin(), billingHumanList.end(), &human);
    if (found == billingHumanList.end()) return false;
    billingHumanList.erase(found);
    return true;
}

// Counts from 0 where Join counts from 1: the visitor given 3 stands at place 2, 20 units along
// +z.
platform::Vector3 VisitorQueue::QueuePlace(std::size_t place) const {
    return transform().position() + platform::Vector3{0.f, 0.f, kPlaceSpacing * static_cast<float>(place)};
}
