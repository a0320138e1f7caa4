#include "app/SceneLoading.h"

#include "economy/GameDocument.h"
#include "platform/services/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ScreenRegistry.h"

// Every scene switch passes through here. The history names screens of the scene being left, so the back key
// of the next scene starts afresh. It is cleared once the switch is under way rather than when it is asked
// for: a dialog's answer that starts the switch still closes the dialog through the history.
void SceneLoading::Start() {
    platform::ScreenRegistry::Current().ClearNavigationHistory();
    StartCoroutine(CoLoadScene());
}

platform::Routine SceneLoading::CoLoadScene() {
    const std::string target = Singleton<GameDocument>::Instance().CurrentScene;
    auto load = gameObject().engine().scenes().LoadSceneAsync(target, platform::AsyncOperation::Mode::Single);
    if (!load) co_return;
    load->allowSceneActivation = false;
    platform::Application::ReclaimMemory();
    while (true) {
        _progress.SetValue(load->progress());
        // A held load reports 0.9 once it is ready to activate.
        if (load->progress() >= 0.9f || load->isDone()) {
            _progress.SetValue(1.f);
            load->allowSceneActivation = true;
            co_return;
        }
        co_await platform::NextFrame{};
    }
}
