#include "platform/services/RewardedAdService.h"

#include "platform/services/RewardedAdLocal.h"

namespace platform {
namespace {

std::unique_ptr<RewardedAdService>& Installed() {
    static std::unique_ptr<RewardedAdService> service = std::make_unique<LocalRewardedAdService>();
    return service;
}

}  // namespace

RewardedAdService& RewardedAdService::Current() {
    return *Installed();
}

void RewardedAdService::Install(std::unique_ptr<RewardedAdService> service) {
    Installed() = service ? std::move(service) : std::make_unique<LocalRewardedAdService>();
}

}  // namespace platform
