#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A screen's offer of a reward for a rewarded ad. Each request pays at most once: a reward that comes twice,
// one that belongs to an older request of the same offer, or one that arrives after the offer's owner was
// destroyed pays nothing. A reward that arrives after the screen was merely closed still pays, since the
// player did watch the ad.
class RewardedOffer {
public:
    RewardedOffer() = default;
    RewardedOffer(const RewardedOffer&) = delete;
    RewardedOffer& operator=(const RewardedOffer&) = delete;

    // Shows the ad; `pay` runs when the player has earned the reward.
    void Request(std::function<void()> pay);
    // Whether a request still waits for its reward.
    bool IsWaiting() const { return _state->waiting != 0; }

private:
    struct State {
        uint64_t issued = 0;   // requests made so far
        uint64_t waiting = 0;  // the request whose reward would pay; 0 for none
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};
