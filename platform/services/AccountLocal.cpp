/*
 * Signs the player in on the device itself. A sign-in first opens the account profile on disk;
 * when a cloud remote is configured, it then also waits for the saved-games service to accept the
 * stored credentials. The profile held in memory doubles as the signed-in flag, so a refusal by
 * the remote has to clear it again.
 */
#include "platform/services/AccountLocal.h"

#include <cstdlib>
#include <string>

#include "platform/Log.h"
#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/SavedGames.h"
#include "platform/engine/MainThread.h"
#include "platform/storage/StoredSettings.h"

namespace platform {

// The environment is read once, here, so a later change of the variable has no effect on this
// service, while assigning `outcome` still does.
LocalAccountService::LocalAccountService(std::optional<std::filesystem::path> folder)
    : outcome(OutcomeFromEnvironment()), _folder(std::move(folder)) {}

LocalAccountService::Outcome LocalAccountService::OutcomeFromEnvironment() {
    const char* value = std::getenv("TUSKARA_ACCOUNT");
    // An unset variable and an empty one both mean a normal sign-in, without a warning.
    const std::string choice = value != nullptr ? value : "";
    if (choice == "fail") return Outcome::Fail;
    if (choice == "cancel") return Outcome::Cancel;
    if (!choice.empty())
        Log::Warning("TUSKARA_ACCOUNT='" + choice + "' is not fail or cancel; signing in normally");
    return Outcome::Normal;
}

void LocalAccountService::Activate(const ClientConfiguration& config, bool debugLog) {
    _debugLog = debugLog;
    Report("account service ready with " + std::to_string(config.scopes.size()) + " scopes, saved games " +
           (config.enableSavedGames ? "on" : "off"));
}

// The profile is opened now. With a cloud remote set up, signing in also means that remote answering with the
// stored credentials, which the saved-games service checks off the main thread; otherwise the answer follows
// on the main thread, as an online service's would.
void LocalAccountService::SignIn(std::function<void(bool)> answer) {
    const bool signedIn = TrySignIn();
    // The remote's settings are looked up in the same folder as the profile. A failed local
    // sign-in is answered here and never reaches the remote.
    if (!signedIn || !CloudRemote::Load(Folder()).configured()) {
        MainThread::Post([answer = std::move(answer), signedIn] { answer(signedIn); });
        return;
    }
    SavedGames::Current().SignIn([this, answer = std::move(answer)](SavedGameAnswer remote) {
        if (!remote.ok()) {
            Log::Warning("Account sign-in failed: " + remote.reason);
            // TrySignIn has already set the profile, so without this reset IsSignedIn would stay
            // true after the sign-in was answered as failed.
            _profile.reset();
        }
        answer(remote.ok());
    });
}

bool LocalAccountService::TrySignIn() {
    if (outcome == Outcome::Fail) {
        Log::Warning("Account sign-in failed: the account service refused (TUSKARA_ACCOUNT=fail)");
        return false;
    }
    if (outcome == Outcome::Cancel) {
        Report("account sign-in cancelled");
        return false;
    }
    AccountOpenResult opened = AccountProfile::OpenOrCreate(Folder());
    if (!opened.profile) {
        Log::Warning("Account sign-in failed: " + opened.error);
        return false;
    }
    _profile = std::move(opened.profile);
    Report("signed in as " + _profile->name);
    return true;
}

std::filesystem::path LocalAccountService::Folder() const {
    return _folder ? *_folder : StoredSettings::Current().FilePath().parent_path();
}

void LocalAccountService::Report(const std::string& message) const {
    if (_debugLog) Log::Info("Account: " + message);
}

}  // namespace platform
