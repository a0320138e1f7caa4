#pragma once

#include <functional>
#include <optional>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/services/AccountService.h"
#include "player/ELoginType.h"
#include "holders/Singleton.h"

// Signs the player in, as a guest or with an account, and announces when a start-up sign-in has finished.
class LoginManager {
    friend class Singleton<LoginManager>;

public:
    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

    static constexpr const char* kLoginSetting = "login";

    // Goes from false to true, notifying every time it is set, when a start-up sign-in has finished.
    platform::ReactiveProperty<bool> IsCompleteLogin{false};
    // What the last Google sign-in asked of the account service.
    std::optional<platform::AccountService::ClientConfiguration> config;

    // Guest sign-in; finishes before it returns. The choice is stored before anyone hears of it.
    void LocalLogin();
    // Account sign-in; the answer comes later. Nothing happens when the player is already signed in. With
    // `fedoration` (linking from the options), a success calls it instead of announcing a start-up sign-in
    // and a failure is left unsaid; without it, a failure asks for the sign-in choice again, so the start
    // scene never waits for an answer that will not come.
    // `failed` hears of a sign-in that failed or was cancelled, so whoever waits can stop waiting.
    void SocialLogin(ELoginType type, std::function<void()> fedoration = {}, std::function<void()> failed = {});

    // The start-up asks the player to choose (the sign-in screen); front-ends listen here.
    void RequestChoice() { _choiceRequested.OnNext(platform::Unit{}); }
    const platform::Subject<platform::Unit>& ChoiceRequested() const { return _choiceRequested; }

protected:
    LoginManager() = default;

private:
    static platform::AccountService::ClientConfiguration GoogleConfiguration();
    void OnSignInAnswered(bool success, const std::function<void()>& fedoration, const std::function<void()>& failed);

    platform::Subject<platform::Unit> _choiceRequested;
};
