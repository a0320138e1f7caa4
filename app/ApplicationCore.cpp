#include "app/ApplicationCore.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

void ApplicationCore::Awake() {
    gameObject().engine().DontDestroyOnLoad(gameObject());
    platform::Application::SetTargetFrameRate(kTargetFrameRate);
    platform::Application::SetVSync(false);
}

void ApplicationCore::PlayStoreVersionCheck(std::function<void(EServerState)> complete) {
    complete(EServerState::Current);
}
