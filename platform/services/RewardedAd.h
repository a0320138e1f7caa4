#pragma once

#include <functional>

namespace platform {

// What a rewarded advertisement tells its owner. An ad that loads sends `loaded` (or `failedToLoad`); one
// that is shown sends `opening` (or `failedToShow`), then `earnedReward` if the player watched long enough,
// then `closed`. Events arrive on the main thread, after the call that caused them has returned.
struct RewardedAdHandlers {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> failedToShow;
    std::function<void()> opening;
    std::function<void()> earnedReward;
    std::function<void()> closed;
};

// One rewarded advertisement of the advertising service: loaded once, shown at most once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    // The handlers replace any earlier ones; Unsubscribe drops them, so later events go nowhere.
    virtual void Subscribe(RewardedAdHandlers handlers) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace platform
