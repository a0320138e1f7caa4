#include "app/SceneController.h"

#include "economy/GameDocument.h"
#include "platform/engine/Application.h"
#include "platform/ui/ScreenRegistry.h"

void SceneController::SceneLoad(const std::string& previousScene, const std::string& currentScene) {
    GameDocument& document = Singleton<GameDocument>::Instance();
    if (document.PrevScene == previousScene && document.CurrentScene == currentScene) return;
    document.PrevScene = previousScene;
    document.CurrentScene = currentScene;
    // The history names screens of the scene being left; the back key of the next scene starts afresh.
    platform::ScreenRegistry::Current().ClearNavigationHistory();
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
