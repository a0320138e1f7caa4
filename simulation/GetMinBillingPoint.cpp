/*
 * Measures the queue of each registered lane and leaves the choice between them to GameDocument.
 */
#include "simulation/GetMinBillingPoint.h"

#include <vector>

#include "economy/GameDocument.h"
#include "simulation/BillingPointController.h"

VisitorQueue* GetMinBillingPoint() {
    const auto& lanes = Singleton<GameDocument>::Instance().billingPointList;
    std::vector<std::size_t> queueLengths;
    queueLengths.reserve(lanes.Count());
    for (const BillingPointController* lane : lanes) queueLengths.push_back(lane->billingHumanList.size());
    // The result indexes billingPointList, so queueLengths must keep that list's order.
    return lanes[GameDocument::GetMinBillingPointIndex(queueLengths)];
}
