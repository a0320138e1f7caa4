#pragma once

#include <functional>
#include <memory>

#include "platform/services/RewardedAd.h"
#include "holders/Singleton.h"

// The game's one contact with the advertising service. It keeps one rewarded ad loaded or loading at all
// times and runs a caller's completion when the player has earned the reward.
class AdsController {
    friend class Singleton<AdsController>;

public:
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;
    ~AdsController();

    // The current ad; nothing before Init.
    std::shared_ptr<platform::RewardedAd> rewardedAd;
    // The completion of the latest ShowRewarded, until the reward is earned.
    std::function<void()> Complete;

    // Starts the service and the first load; `complete` runs before it returns, since the start-up does not
    // wait for the first ad.
    void Init(std::function<void()> complete);
    // Shows the loaded ad. `complete` runs once, after the daily ViewAds quest has counted the view, if and
    // when the player earns the reward; it replaces a completion still waiting. With no ad loaded nothing
    // happens, and the completion never runs.
    void ShowRewarded(std::function<void()> complete);

protected:
    AdsController() = default;

private:
    void CreateAndLoadRewardedAd();
    void HandleUserEarnedReward();
};
