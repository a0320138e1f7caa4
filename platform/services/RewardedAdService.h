#pragma once

#include <memory>
#include <string>

#include "platform/services/RewardedAd.h"

namespace platform {

// The advertising service: started once with the application id, then asked for rewarded ads by ad-unit
// id. The game ships with a local service (LocalRewardedAdService) whose ads are a short countdown.
class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    static RewardedAdService& Current();
    // An empty pointer puts the local service back.
    static void Install(std::unique_ptr<RewardedAdService> service);
};

}  // namespace platform
