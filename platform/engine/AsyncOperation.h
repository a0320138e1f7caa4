#pragma once

#include <string>

namespace platform {

// A scene loading in the background. It reports 0.9 when it is ready and waits there while activation is
// held back; once let through it activates in the next frame and reports 1.
class AsyncOperation {
public:
    enum class Mode { Single, Additive };

    AsyncOperation(std::string sceneName, Mode loadMode) : scene(std::move(sceneName)), mode(loadMode) {}

    const std::string scene;
    const Mode mode;
    bool allowSceneActivation = true;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }

private:
    friend class SceneManager;
    float _progress = 0.f;
    int _framesLoading = 0;
    bool _done = false;
};

}  // namespace platform
