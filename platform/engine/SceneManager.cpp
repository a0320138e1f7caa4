/*
 * Loads scenes through registered builder functions, either at once with LoadScene or over several
 * frames through a queue. LoadSceneAsync queues an operation; Advance raises its progress and,
 * when activation is allowed, hands it to Activate, which both paths share. Activate unloads the
 * old scenes if the mode asks for it, adds the new one, builds it and marks the operation done
 * last.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace platform {

void SceneManager::RegisterScene(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    AsyncOperation operation(name, AsyncOperation::Mode::Single);
    Activate(operation);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, AsyncOperation::Mode mode) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the game");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>(name, mode);
    _loading.push_back(operation);
    return operation;
}

Scene* SceneManager::ActiveScene() const {
    for (const auto& scene : _engine.loadedScenes()) {
        if (scene->name() == _activeScene) return scene.get();
    }
    return nullptr;
}

void SceneManager::Advance() {
    if (_loading.empty()) return;
    // Only the oldest load moves on: a load held back at 0.9 keeps the later ones waiting behind it.
    AsyncOperation& operation = *_loading.front();
    if (operation._progress < 0.9f) {
        ++operation._framesLoading;
        // Progress goes to about 0.3, then 0.6, and is capped at 0.9; activation waits for a later
        // call even if it is already allowed.
        operation._progress = std::min(0.9f, 0.9f * static_cast<float>(operation._framesLoading) / kFramesToLoad);
        return;
    }
    if (!operation.allowSceneActivation) return;
    // The queue may hold the last reference to this operation, so the copy keeps it alive past
    // pop_front.
    auto keep = _loading.front();
    _loading.pop_front();
    Activate(operation);
}

void SceneManager::Activate(AsyncOperation& operation) {
    if (operation.mode == AsyncOperation::Mode::Single) {
        // Every scene but the keep-alive one goes when a scene loads alone.
        std::vector<Scene*> leaving;
        // Collected first, so that loadedScenes() isn't being walked while UnloadScene runs.
        for (const auto& scene : _engine.loadedScenes()) {
            if (scene->name() != kKeepAliveScene) leaving.push_back(scene.get());
        }
        for (Scene* scene : leaving) _engine.UnloadScene(*scene);
    }
    Scene& scene = _engine.AddScene(operation.scene);
    // A load in another mode becomes the active scene only when none is set yet.
    if (operation.mode == AsyncOperation::Mode::Single || _activeScene.empty()) _activeScene = operation.scene;
    if (auto builder = _builders.find(operation.scene); builder != _builders.end()) {
        _engine._buildingScene = &scene;
        builder->second(scene);
        _engine._buildingScene = nullptr;
    } else {
        Log::Error("Scene '" + operation.scene + "' has no builder; it loads empty");
    }
    operation._progress = 1.f;
    operation._done = true;
}

}  // namespace platform
