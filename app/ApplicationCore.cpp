#include "app/ApplicationCore.h"

#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "platform/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"

void ApplicationCore::Awake() {
    gameObject().engine().DontDestroyOnLoad(gameObject());
    platform::Application::SetTargetFrameRate(kTargetFrameRate);
    platform::Application::SetVSync(false);
}

void ApplicationCore::PlayStoreVersionCheck(std::function<void(EServerState)> complete) {
    complete(EServerState::Current);
}

void ApplicationCore::OnApplicationFocus(bool focus) {
    if (!focus) SaveOnLeaving();
}

void ApplicationCore::OnApplicationQuit() { SaveOnLeaving(); }

// Outside the main scene the record may not be loaded yet, so nothing is touched there.
void ApplicationCore::SaveOnLeaving() {
    if (Singleton<GameDocument>::Instance().CurrentScene != "SceneMain") return;
    Singleton<DataManager>::Instance().USER.offlinetime.SetValue(TimeZoneUtility::GetNowMilliTime());
    auto& saves = Singleton<SaveLoadController>::Instance();
    saves.SavePlayer(ESaveType::CloseType);
    if (const auto written = saves.file().Sync(); !written) {
        platform::Log::Error("The park could not be saved: " + written.error);
    }
}
