#pragma once

#include <string>

#include "platform/engine/Routine.h"
#include "holders/SceneSingleton.h"

// Switches scenes through the small loading scene, so the heavy target scene loads behind a progress bar.
class SceneController : public SceneSingleton<SceneController> {
public:
    static constexpr const char* kLoadingScene = "SceneLoading";

    // Requests a switch; a request for the switch already made is ignored.
    void SceneLoad(const std::string& previousScene, const std::string& currentScene);

    // Builds `scene` anew through the loading scene, even when it is the scene in play.
    void ReloadScene(const std::string& scene);

    // How many switches this controller has started (a repeated request does not count).
    int switchesStarted() const { return _switchesStarted; }

private:
    platform::Routine CoLoadingScene();
    int _switchesStarted = 0;
};
