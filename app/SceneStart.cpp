#include "app/SceneStart.h"


#include "app/ApplicationCore.h"
#include "app/SceneController.h"
#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/Log.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/services/Application.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/services/Analytics.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "services/AdsController.h"
#include "services/AssetBundleDocument.h"
#include "services/BuildSettings.h"
#include "services/LocalNotification.h"
#include "services/LoginManager.h"
#include "services/StoredLanguage.h"
#include "tables/TableLoadError.h"
#include "tables/TableManager.h"
#include "tables/TranslationSource.h"
#include "ui/MessageBoxUtility.h"
#include "ui/MessageBox_OK.h"
#include "ui/MessageBox_YESNO.h"
#include "ui/UIBase.h"

namespace {

auto Report(SceneStart& start, ESceneStart stage) {
    return [&start, stage] { start.UpdateCompleted(ToInt(stage)); };
}

}  // namespace

void SceneStart::Start() {
    Singleton<GameDocument>::Instance().PlaySound("start");
    // The texts come first: the version check's messages may need them before the stages run.
    LoadTexts();
    if (startmainUI != nullptr) startmainUI->slider.SetMaxValue(static_cast<float>(kESceneStartNameCount));
    ApplicationCore::Instatnce()->PlayStoreVersionCheck([this](EServerState state) { OnVersionChecked(state); });
    _subscriptions.Add(Singleton<LoginManager>::Instance().IsCompleteLogin.SkipFirst().Subscribe([this](bool done) {
        if (done) OnSignedIn();
    }));
}

void SceneStart::OnVersionChecked(EServerState state) {
    _serverState = state;
    switch (state) {
        case EServerState::CheckServer:
        case EServerState::ForceUpdate: AskToLeave(state); break;
        case EServerState::Current:
            LocalNotification::Init();
            StartStages();
            break;
        case EServerState::None: break;
    }
}

// The screens stage never runs for a build that may not, so the two boxes are made ready here.
void SceneStart::AskToLeave(EServerState state) {
    for (UIBase* screen : gameObject().engine().FindObjectsOfType<UIBase>()) {
        if (dynamic_cast<MessageBox_OK*>(screen) != nullptr || dynamic_cast<MessageBox_YESNO*>(screen) != nullptr) {
            screen->Init();
        }
    }
    auto quit = [] { platform::Application::Quit(); };
    if (state == EServerState::CheckServer) {
        MessageBoxUtility::ShowMessage_OK(ExtensionMethods::GetTranslateText("checkserver_msg"), quit);
        return;
    }
    MessageBoxUtility::ShowMessage_YESNO(
        ExtensionMethods::GetTranslateText("msg_update"),
        [quit] {
            platform::Application::OpenURL(BuildSettings::kUpdateAddress);
            quit();
        },
        quit);
}

// The six stages do not wait for one another; each reports when done.
void SceneStart::StartStages() {
    LoadTables();
    Singleton<AdsController>::Instance().Init(Report(*this, ESceneStart::Ads));
    LoadAssetBundle(Report(*this, ESceneStart::AssetBundle));
    LoadUI(Report(*this, ESceneStart::UI));
    SelectedLanguage(Report(*this, ESceneStart::Language));
    LoadFirebase(Report(*this, ESceneStart::Firebase));
}

// A content error stops the start-up here, with the message kept for the player.
void SceneStart::LoadTables() {
    try {
        Singleton<TableManager>::Instance().Init(Report(*this, ESceneStart::TableData));
    } catch (const TableLoadError& error) {
        _tableError = error.what();
        platform::Log::Error(error.what());
    }
}

void SceneStart::LoadAssetBundle(std::function<void()> complete) {
    for (const char* bundle : {"/animal", "/item", "/particle"}) _filePath.emplace_back(bundle);
    StartCoroutine(CoLoadAssetBundles(Singleton<GameDocument>::Instance().GetDataPath(), std::move(complete)));
}

// One bundle after the other, never side by side, so each lands at its place in the list. A bundle that
// cannot be read must not hold the game at the start screen: it is logged, and the stage reports without
// the rest.
platform::Routine SceneStart::CoLoadAssetBundles(std::string base, std::function<void()> complete) {
    auto& loaded = Singleton<AssetBundleDocument>::Instance().bundles;
    loaded.clear();
    for (size_t i = 0; loaded.size() != _filePath.size(); ++i) {
        platform::AssetBundleRequest request(base + _filePath[i]);
        while (!request.isDone()) co_await platform::NextFrame{};
        if (!request.bundle()) {
            platform::Log::Error("Art bundle missing: " + request.error());
            break;
        }
        loaded.push_back(request.bundle());
    }
    complete();
}

void SceneStart::LoadUI(std::function<void()> complete) {
    for (UIBase* screen : gameObject().engine().FindObjectsOfType<UIBase>()) screen->Init();
    complete();
}

// A broken or missing translation source must not hold the game at the start screen: the texts then show
// their terms, and check-content names the problem.
void SceneStart::LoadTexts() {
    try {
        TranslationSource::Load();
    } catch (const TableLoadError& error) {
        platform::Log::Error(error.what());
    }
}

void SceneStart::SelectedLanguage(std::function<void()> complete) {
    // Every language the language screen stores comes back at the next start, Chinese (Taiwan) and Russian
    // as well as Korean and English; a value no language stores leaves the language as it is.
    auto& settings = platform::StoredSettings::Current();
    if (settings.HasKey(StoredLanguage::kSetting)) {
        const platform::Language* language = platform::FindStoredLanguage(settings.GetInt(StoredLanguage::kSetting));
        if (language != nullptr) platform::Localization::SetCurrentLanguage(std::string(language->name));
    }
    complete();
}

// An analytics service that cannot start must not hold the game at the start screen: it is logged and the
// start-up goes on without it.
void SceneStart::LoadFirebase(std::function<void()> complete) {
    platform::Analytics::Current().CheckAndFixDependencies(
        [complete = std::move(complete)](platform::Analytics::DependencyStatus status) {
            if (status != platform::Analytics::DependencyStatus::Available) {
                platform::Log::Error("Could not resolve all Firebase dependencies: " +
                                     std::to_string(static_cast<int>(status)));
            }
            complete();
        });
}

void SceneStart::UpdateCompleted(int eCompleted) {
    _eCompleted |= eCompleted;
    if (startmainUI != nullptr) {
        auto& bar = startmainUI->slider;
        bar.SetValue(bar.value() + bar.maxValue() * 0.1f);
    }
    if (_eCompleted == ToInt(ESceneStart::allowlogin)) StartSignIn();
    // Read again: a guest sign-in may have reported Login inside StartSignIn.
    if (_eCompleted == ToInt(ESceneStart::All)) {
        if (startmainUI != nullptr) startmainUI->slider.SetValue(startmainUI->slider.maxValue());
        SceneController::Instatnce()->SceneLoad(gameObject().engine().scenes().ActiveSceneName(), kMainScene);
    }
}

// A stored choice that is neither a guest's nor an account's (none, or a damaged or hand-edited setting)
// is no choice: the player is asked, rather than the start screen waiting for ever.
void SceneStart::StartSignIn() {
    auto& settings = platform::StoredSettings::Current();
    auto& login = Singleton<LoginManager>::Instance();
    const int stored = settings.HasKey(LoginManager::kLoginSetting) ? settings.GetInt(LoginManager::kLoginSetting) : 0;
    if (stored == static_cast<int>(ELoginType::Guest)) login.LocalLogin();
    else if (stored == static_cast<int>(ELoginType::Google)) login.SocialLogin(ELoginType::Google);
    else login.RequestChoice();
}

// The saved record is read over the starting one, the owned packages are rebuilt from it, and the sign-in
// stage reports.
//
// A park saved by a newer build is not this build's to read or overwrite: the player is told, and the start
// ends there. Once loaded, the file is written at once, so keys reset while loading reach storage and a data
// folder that cannot be written shows now rather than when the player leaves.
void SceneStart::OnSignedIn() {
    auto& saves = Singleton<SaveLoadController>::Instance();
    if (const auto& newer = saves.file().NewerFormat()) return RefuseNewerSave(*newer);
    auto& data = Singleton<DataManager>::Instance();
    data.USER.LoadData([this, &data, &saves] {
        data.SetPaymentData();
        saves.SyncNow();
        UpdateCompleted(ToInt(ESceneStart::Login));
    });
}

void SceneStart::RefuseNewerSave(const std::string& reason) {
    _saveError = reason;
    platform::Log::Error(reason);
    MessageBoxUtility::ShowMessage_OK(
        ExtensionMethods::Format(ExtensionMethods::GetTranslateText("save_newer_msg"), {reason}),
        [] { platform::Application::Quit(); });
}
