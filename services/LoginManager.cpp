/*
 * Records how the player signed in, both in the user data and in the stored settings, and then
 * reports it. A guest is done at once; an account sign-in continues in OnSignInAnswered, where the
 * presence of `fedoration` separates linking an account from a start-up sign-in.
 */
#include "services/LoginManager.h"

#include "platform/Log.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"

void LoginManager::LocalLogin() {
    Singleton<DataManager>::Instance().USER.logintype = ELoginType::Guest;
    platform::StoredSettings::Current().SetInt(kLoginSetting, static_cast<int>(ELoginType::Guest));
    // Forced, because the value may already be true from an earlier sign-in and listeners must
    // still hear this one.
    IsCompleteLogin.SetValueAndForceNotify(true);
}

void LoginManager::SocialLogin(ELoginType type, std::function<void()> fedoration, std::function<void()> failed) {
    auto& service = platform::AccountService::Current();
    if (type == ELoginType::Google) {
        config = GoogleConfiguration();
        service.Activate(*config, true);
    }
    if (service.IsSignedIn()) return;
    // The callbacks are moved into the handler because the answer can arrive after this call has
    // returned.
    service.SignIn([this, fedoration = std::move(fedoration), failed = std::move(failed)](bool success) {
        OnSignInAnswered(success, fedoration, failed);
    });
}

// The profile and email scopes, the games scope and the plus-login scope, with a server auth code (keeping
// the refresh token), an id token, the email address and saved games.
platform::AccountService::ClientConfiguration LoginManager::GoogleConfiguration() {
    platform::AccountService::ClientConfiguration google;
    google.scopes = {"profile", "email", "https://www.googleapis.com/auth/games",
                     "https://www.googleapis.com/auth/plus.login"};
    google.requestServerAuthCode = true;
    google.forceRefreshToken = false;
    google.requestIdToken = true;
    google.requestEmail = true;
    google.enableSavedGames = true;
    return google;
}

void LoginManager::OnSignInAnswered(bool success, const std::function<void()>& fedoration,
                                    const std::function<void()>& failed) {
    if (!success) {
        // `failed` runs first, so a waiting caller is released before the sign-in choice is
        // requested again.
        if (failed) failed();
        if (!fedoration) {
            platform::Log::Warning("Account sign-in did not finish; asking for the sign-in choice again");
            RequestChoice();
        }
        return;
    }
    Singleton<DataManager>::Instance().USER.logintype = ELoginType::Google;
    platform::StoredSettings::Current().SetInt(kLoginSetting, static_cast<int>(ELoginType::Google));
    if (fedoration) {
        fedoration();
    } else {
        IsCompleteLogin.SetValueAndForceNotify(true);
    }
}
