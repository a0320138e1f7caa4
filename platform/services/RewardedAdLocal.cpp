/*
 * Imitates an advertising service, with environment settings choosing how its ads behave. An ad
 * goes from Created through Loading to Loaded or FailedToLoad, and a loaded one through Showing to
 * Closed; Load, Finish and Close ignore calls made in the wrong state. Load and Show answer later
 * through posted work or a timer. Ads of one service share a board, whose record of the last
 * showing holds back new loads until the refill time has passed.
 */
#include "platform/services/RewardedAdLocal.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"

namespace platform {
namespace {

bool ParseSeconds(const std::string& text, double& seconds, bool zeroAllowed = false) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The !(value > 0.0) form also turns away NaN, and the upper limit turns away infinity. "5s"
    // fails because text remains after the number. On failure `seconds` keeps its old value, so
    // the callers' defaults survive.
    if (end == text.c_str() || *end != '\0' || !(value > 0.0 || (zeroAllowed && value == 0.0)) || value > 3600.0)
        return false;
    seconds = value;
    return true;
}

void ReadRefill(LocalAdOptions& options) {
    const char* value = std::getenv("TUSKARA_AD_REFILL");
    if (value == nullptr || ParseSeconds(value, options.refillSeconds, true)) return;
    Log::Warning(std::string("TUSKARA_AD_REFILL='") + value + "' is not a number of seconds; ads refill as usual");
}

}  // namespace

LocalAdOptions LocalAdOptions::FromEnvironment() {
    static constexpr std::pair<std::string_view, Ending> kEndings[] = {{"instant", Ending::AtOnce},
                                                                       {"close", Ending::ClosedEarly},
                                                                       {"fail-load", Ending::FailToLoad},
                                                                       {"fail-show", Ending::FailToShow}};
    LocalAdOptions options;
    ReadRefill(options);
    const char* value = std::getenv("TUSKARA_ADS");
    const std::string choice = value != nullptr ? value : "";
    // A number changes only the length: "5" sets seconds to 5 and leaves the ending at its
    // default. "0" is not accepted here, unlike for the refill time, and ends at the warning.
    if (choice.empty() || ParseSeconds(choice, options.seconds)) return options;
    for (const auto& [name, ending] : kEndings) {
        if (choice == name) {
            options.ending = ending;
            return options;
        }
    }
    Log::Warning("TUSKARA_ADS='" + choice + "' is not understood; ads count down as usual");
    return options;
}

LocalRewardedAd::LocalRewardedAd(LocalAdOptions options, bool canLoad, std::shared_ptr<LocalAdBoard> board)
    : _options(options), _canLoad(canLoad), _board(std::move(board)) {}

void LocalRewardedAd::Load() {
    if (_state != State::Created) return;
    _state = State::Loading;
    if (!Refilling()) {
        Post([](LocalRewardedAd& ad) { ad.FinishLoading(); });
        return;
    }
    // No fill yet: the answer comes after a while, so the reload that follows does not spin every frame.
    const auto& timers = Engine::Current().timers();
    const double at = Engine::Current().time().time + LocalAdOptions::kNoFillAnswerSeconds;
    // The timer's id is known only once Add has returned, so the callback reads it through this
    // shared cell. It refers to the timers weakly because they hold the callback, and a strong
    // reference would form a cycle.
    auto once = std::make_shared<uint64_t>(0);
    *once = timers->Add(at, LocalAdOptions::kNoFillAnswerSeconds,
                        [self = shared_from_this(), once, weak = std::weak_ptr<FrameTimers>(timers)] {
                            if (auto still = weak.lock()) still->Remove(*once);
                            self->_state = State::FailedToLoad;
                            self->Send(&RewardedAdHandlers::failedToLoad);
                        });
}

bool LocalRewardedAd::Refilling() const {
    // With a refill of 30, an ad shown at time 100 holds back loading while the time is below 130.
    // Without an engine the answer is false, and Load relies on that when it goes on to use
    // Engine::Current().
    return _board != nullptr && _board->anyShown && Engine::HasCurrent() &&
           Engine::Current().time().time < _board->lastShownAt + _options.refillSeconds;
}

void LocalRewardedAd::FinishLoading() {
    const bool loads = _canLoad && _options.ending != LocalAdOptions::Ending::FailToLoad;
    // The state is set before the event goes out, so a `loaded` handler can call Show straight
    // away.
    _state = loads ? State::Loaded : State::FailedToLoad;
    Send(loads ? &RewardedAdHandlers::loaded : &RewardedAdHandlers::failedToLoad);
}

// The ad leaves the loaded state at once, so a second Show (or a caller asking IsLoaded) finds it taken.
void LocalRewardedAd::Show() {
    const bool countdownWithoutGame =
        _options.ending == LocalAdOptions::Ending::Countdown && !Engine::HasCurrent();
    if (_state != State::Loaded || _options.ending == LocalAdOptions::Ending::FailToShow ||
        countdownWithoutGame) {
        Post([](LocalRewardedAd& ad) { ad.Send(&RewardedAdHandlers::failedToShow); });
        return;
    }
    _state = State::Showing;
    if (_board != nullptr && Engine::HasCurrent()) {
        // The board refers to the ad weakly, so it does not keep a dropped ad alive. The refill
        // time counts from this moment, not from when the ad closes.
        _board->showing = weak_from_this();
        _board->lastShownAt = Engine::Current().time().time;
        _board->anyShown = true;
    }
    Post([](LocalRewardedAd& ad) {
        ad.Send(&RewardedAdHandlers::opening);
        ad.StartEnding();
    });
}

void LocalRewardedAd::StartEnding() {
    switch (_options.ending) {
        case LocalAdOptions::Ending::AtOnce:
            Finish();
            break;
        case LocalAdOptions::Ending::ClosedEarly:
            Close();
            break;
        case LocalAdOptions::Ending::Countdown:
            StartCountdown();
            break;
        case LocalAdOptions::Ending::FailToLoad:
        case LocalAdOptions::Ending::FailToShow:
            break;  // such an ad never opens
    }
}

// The count is a timer on game time, so a paused or fast-stepped game keeps it honest.
void LocalRewardedAd::StartCountdown() {
    const std::shared_ptr<FrameTimers>& timers = Engine::Current().timers();
    _timers = timers;
    _endsAt = Engine::Current().time().time + _options.seconds;
    _countdown = timers->Add(_endsAt, _options.seconds, [self = shared_from_this()] { self->Finish(); });
}

double LocalRewardedAd::RemainingSeconds() const {
    // StartCountdown is what sets _timers, so an ad with another ending gives 0 as well. With
    // _endsAt at 45 and the time at 42.5, the answer is 2.5.
    if (_state != State::Showing || _timers.expired() || !Engine::HasCurrent()) return 0.0;
    return std::max(0.0, _endsAt - Engine::Current().time().time);
}

// Both hold the ad while they run: removing the countdown may drop the last reference to it.
void LocalRewardedAd::Finish() {
    if (_state != State::Showing) return;
    const auto keep = shared_from_this();
    if (auto timers = _timers.lock()) timers->Remove(_countdown);
    _state = State::Closed;
    Send(&RewardedAdHandlers::earnedReward);
    Send(&RewardedAdHandlers::closed);
}

void LocalRewardedAd::Close() {
    if (_state != State::Showing) return;
    const auto keep = shared_from_this();
    if (auto timers = _timers.lock()) timers->Remove(_countdown);
    _state = State::Closed;
    // Posted rather than sent, so the event arrives after the caller of Close has returned. No
    // earnedReward goes out on this path.
    Post([](LocalRewardedAd& ad) { ad.Send(&RewardedAdHandlers::closed); });
}

// From a copy: a handler may subscribe new handlers or drop this ad while it runs.
void LocalRewardedAd::Send(Handler handler) const {
    // The handler is looked up at the moment of sending, so an event posted earlier goes to
    // whoever is subscribed now. An empty handler is skipped.
    if (const std::function<void()> run = _handlers.*handler) run();
}

// Posted work keeps the ad alive until it has run, even if its owner has dropped it meanwhile.
void LocalRewardedAd::Post(std::function<void(LocalRewardedAd&)> work) {
    MainThread::Post([self = shared_from_this(), work = std::move(work)] { work(*self); });
}

std::shared_ptr<RewardedAd> LocalRewardedAdService::CreateRewardedAd(const std::string& adUnitId) {
    // An empty app id or ad unit id still yields an ad, but one that cannot load and reports
    // failedToLoad.
    return std::make_shared<LocalRewardedAd>(options, !_appId.empty() && !adUnitId.empty(), _board);
}

}  // namespace platform
