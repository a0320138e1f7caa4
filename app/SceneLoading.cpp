#include "app/SceneLoading.h"

#include "economy/GameDocument.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"

void SceneLoading::Start() { StartCoroutine(CoLoadScene()); }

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
