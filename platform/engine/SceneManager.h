#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"

namespace platform {

class Engine;
class Scene;

// Scenes are built by code: each name is registered with a function that fills a fresh scene with its
// objects. Loading "in the background" takes a few frames, so the loading screens have progress to show.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr const char* kKeepAliveScene = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine) : _engine(engine) {}

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }

    // Loads at once as the only scene (the first scene of a run).
    void LoadScene(const std::string& name);
    // Starts a background load; nothing (and an error in the log) for a scene that is not registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   AsyncOperation::Mode mode = AsyncOperation::Mode::Single);

    const std::string& ActiveSceneName() const { return _activeScene; }
    Scene* ActiveScene() const;

    // Moves the loads along; called once per frame by the engine. Loads activate one at a time, in order.
    void Advance();

private:
    friend class Engine;
    void Activate(AsyncOperation& operation);
    static constexpr int kFramesToLoad = 3;

    Engine& _engine;
    std::map<std::string, Builder> _builders;
    std::deque<std::shared_ptr<AsyncOperation>> _loading;
    std::string _activeScene;
};

}  // namespace platform
