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

bool ParseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value > 0.0) || value > 3600.0) return false;
    seconds = value;
    return true;
}

}  // namespace

LocalAdOptions LocalAdOptions::FromEnvironment() {
    static constexpr std::pair<std::string_view, Ending> kEndings[] = {{"instant", Ending::AtOnce},
                                                                       {"close", Ending::ClosedEarly},
                                                                       {"fail-load", Ending::FailToLoad},
                                                                       {"fail-show", Ending::FailToShow}};
    LocalAdOptions options;
    const char* value = std::getenv("TUSKARA_ADS");
    const std::string choice = value != nullptr ? value : "";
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

LocalRewardedAd::LocalRewardedAd(LocalAdOptions options, bool canLoad)
    : _options(options), _canLoad(canLoad) {}

void LocalRewardedAd::Load() {
    if (_state != State::Created) return;
    _state = State::Loading;
    Post([](LocalRewardedAd& ad) { ad.FinishLoading(); });
}

void LocalRewardedAd::FinishLoading() {
    const bool loads = _canLoad && _options.ending != LocalAdOptions::Ending::FailToLoad;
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
    Post([](LocalRewardedAd& ad) { ad.Send(&RewardedAdHandlers::closed); });
}

// From a copy: a handler may subscribe new handlers or drop this ad while it runs.
void LocalRewardedAd::Send(Handler handler) const {
    if (const std::function<void()> run = _handlers.*handler) run();
}

// Posted work keeps the ad alive until it has run, even if its owner has dropped it meanwhile.
void LocalRewardedAd::Post(std::function<void(LocalRewardedAd&)> work) {
    MainThread::Post([self = shared_from_this(), work = std::move(work)] { work(*self); });
}

std::shared_ptr<RewardedAd> LocalRewardedAdService::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<LocalRewardedAd>(options, !_appId.empty() && !adUnitId.empty());
}

}  // namespace platform
