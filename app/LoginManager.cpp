#include "app/LoginManager.h"

#include "platform/Log.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"

void LoginManager::LocalLogin() {
    Singleton<DataManager>::Instance().USER.logintype = ELoginType::Guest;
    platform::StoredSettings::Current().SetInt(kLoginSetting, static_cast<int>(ELoginType::Guest));
    IsCompleteLogin.SetValueAndForceNotify(true);
}

// No account service is installed on the desktop yet, so an account sign-in fails; a failed start-up sign-in
// must not leave the start screen waiting, so the player is asked to choose again.
void LoginManager::SocialLogin(ELoginType type, std::function<void()> fedoration) {
    (void)type;
    (void)fedoration;
    platform::Log::Warning("Account sign-in is not available; please choose again");
    RequestChoice();
}
