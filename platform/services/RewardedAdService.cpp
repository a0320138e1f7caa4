#include "platform/services/RewardedAdService.h"

#include "platform/services/RewardedAdLocal.h"
#include "platform/ServiceSlot.h"

namespace platform {

RewardedAdService& RewardedAdService::Current() {
    return ServiceSlot<RewardedAdService, LocalRewardedAdService>::Current();
}

void RewardedAdService::Install(std::unique_ptr<RewardedAdService> service) {
    ServiceSlot<RewardedAdService, LocalRewardedAdService>::Install(std::move(service));
}

}  // namespace platform
