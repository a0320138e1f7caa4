#include "app/SceneController.h"

#include "economy/GameDocument.h"
#include "platform/services/Application.h"

void SceneController::SceneLoad(const std::string& previousScene, const std::string& currentScene) {
    GameDocument& document = Singleton<GameDocument>::Instance();
    if (document.PrevScene == previousScene && document.CurrentScene == currentScene) return;
    document.PrevScene = previousScene;
    document.CurrentScene = currentScene;
    ++_switchesStarted;
    StartCoroutine(CoLoadingScene());
}

void SceneController::ReloadScene(const std::string& scene) {
    GameDocument& document = Singleton<GameDocument>::Instance();
    document.PrevScene = document.CurrentScene;
    document.CurrentScene = scene;
    ++_switchesStarted;
    StartCoroutine(CoLoadingScene());
}

// Adds the loading scene held back until it is nearly ready, then lets it activate; the loading scene's own
// controller then loads the target scene alone.
platform::Routine SceneController::CoLoadingScene() {
    auto load = gameObject().engine().scenes().LoadSceneAsync(kLoadingScene, platform::AsyncOperation::Mode::Additive);
    if (!load) co_return;
    load->allowSceneActivation = false;
    while (load->progress() < 0.89f) co_await platform::NextFrame{};
    platform::Application::ReclaimMemory();
    load->allowSceneActivation = true;
}
