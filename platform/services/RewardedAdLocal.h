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
// (closed before the reward), "fail-load" (never ready: every load is a no-fill), "fail-show", or a number of
// seconds for the countdown. Like a real ad network, the next ad is not ready for a few seconds after one was
// shown (TUSKARA_AD_REFILL seconds, 0 for none): loads in that time answer with a no-fill.
struct LocalAdOptions {
    enum class Ending { Countdown, AtOnce, ClosedEarly, FailToLoad, FailToShow };
    static constexpr double kDefaultSeconds = 5.0;
    static constexpr double kDefaultRefillSeconds = 3.0;
    // How long a load takes to answer a no-fill while the next ad is not ready.
    static constexpr double kNoFillAnswerSeconds = 1.0;

    Ending ending = Ending::Countdown;
    double seconds = kDefaultSeconds;
    double refillSeconds = kDefaultRefillSeconds;

    static LocalAdOptions FromEnvironment();
};

class LocalRewardedAd;

// What the ads of one service share: the ad on display and when the last one was shown (game time).
struct LocalAdBoard {
    std::weak_ptr<LocalRewardedAd> showing;
    double lastShownAt = 0.0;
    bool anyShown = false;
};

// A local rewarded ad. Loading answers on the next frame; a shown ad counts down in game time and rewards the
// player when the count reaches zero, then closes itself. Close() is the player closing it first: no reward.
// The game draws it as a card from state() and RemainingSeconds().
class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    enum class State { Created, Loading, Loaded, FailedToLoad, Showing, Closed };

    // An ad of a service that was not initialised, or without an ad unit, cannot load. The board, when
    // given, is shared with the other ads of the service.
    LocalRewardedAd(LocalAdOptions options, bool canLoad, std::shared_ptr<LocalAdBoard> board = nullptr);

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
    bool Refilling() const;
    void StartEnding();
    void StartCountdown();
    void Finish();
    void Send(Handler handler) const;
    void Post(std::function<void(LocalRewardedAd&)> work);

    LocalAdOptions _options;
    bool _canLoad;
    std::shared_ptr<LocalAdBoard> _board;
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
    // The ad on display, or none.
    std::shared_ptr<LocalRewardedAd> showing() const {
        auto ad = _board->showing.lock();
        return ad != nullptr && ad->state() == LocalRewardedAd::State::Showing ? ad : nullptr;
    }

private:
    std::string _appId;
    std::shared_ptr<LocalAdBoard> _board = std::make_shared<LocalAdBoard>();
};

}  // namespace platform
