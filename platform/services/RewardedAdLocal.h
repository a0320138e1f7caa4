#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/FrameTimers.h"
#include "platform/services/RewardedAdService.h"

namespace platform {

// How the local ads end. In the window an ad is a countdown the player may close early; tests and headless
// runs pick another ending with the environment variable TUSKARA_ADS: "instant" (rewarded at once), "close"
// (closed before the reward), "fail-load", "fail-show", or a number of seconds for the countdown.
struct LocalAdOptions {
    enum class Ending { Countdown, AtOnce, ClosedEarly, FailToLoad, FailToShow };
    static constexpr double kDefaultSeconds = 5.0;

    Ending ending = Ending::Countdown;
    double seconds = kDefaultSeconds;

    static LocalAdOptions FromEnvironment();
};

// A local rewarded ad. Loading answers on the next frame; a shown ad counts down in game time and rewards the
// player when the count reaches zero, then closes itself. Close() is the player closing it first: no reward.
// A front-end draws it from state() and RemainingSeconds().
class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    enum class State { Created, Loading, Loaded, FailedToLoad, Showing, Closed };

    // An ad of a service that was not initialised, or without an ad unit, cannot load.
    LocalRewardedAd(LocalAdOptions options, bool canLoad);

    void Subscribe(RewardedAdHandlers handlers) override { _handlers = std::move(handlers); }
    void Unsubscribe() override { _handlers = {}; }
    void Load() override;
    bool IsLoaded() const override { return _state == State::Loaded; }
    void Show() override;

    State state() const { return _state; }
    // Seconds left of the countdown while it runs; 0 otherwise.
    double RemainingSeconds() const;
    void Close();

private:
    using Handler = std::function<void()> RewardedAdHandlers::*;

    void FinishLoading();
    void StartEnding();
    void StartCountdown();
    void Finish();
    void Send(Handler handler) const;
    void Post(std::function<void(LocalRewardedAd&)> work);

    LocalAdOptions _options;
    bool _canLoad;
    State _state = State::Created;
    RewardedAdHandlers _handlers;
    std::weak_ptr<FrameTimers> _timers;
    uint64_t _countdown = 0;
    double _endsAt = 0.0;
};

class LocalRewardedAdService : public RewardedAdService {
public:
    LocalAdOptions options = LocalAdOptions::FromEnvironment();

    void Initialize(const std::string& appId) override { _appId = appId; }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    std::string _appId;
};

}  // namespace platform
