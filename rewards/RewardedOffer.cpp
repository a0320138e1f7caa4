/*
 * Numbers the requests, so a reward callback can tell whether it is still the one awaited: after
 * requests 1 and 2, a late reward for 1 finds waiting at 2.
 */
#include "rewards/RewardedOffer.h"

#include <utility>

#include "services/AdsController.h"

void RewardedOffer::Request(std::function<void()> pay) {
    const uint64_t request = ++_state->issued;
    _state->waiting = request;
    std::weak_ptr<State> state = _state;
    Singleton<AdsController>::Instance().ShowRewarded([state, request, pay = std::move(pay)] {
        const auto live = state.lock();
        if (!live || live->waiting != request) return;
        // Cleared before pay runs, so pay may itself make a new request without having it wiped.
        live->waiting = 0;
        pay();
    });
}
