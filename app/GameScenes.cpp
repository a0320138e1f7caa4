/*
 * Builds the start and loading scenes and registers their builders, together with the main
 * scene's, under the scenes' names. Registration hands over functions, and each one fills the
 * scene it is given.
 */
#include "app/GameScenes.h"

#include "app/ApplicationCore.h"
#include "app/LoginUI.h"
#include "app/MainSceneBuilder.h"
#include "app/SceneController.h"
#include "app/SceneLoading.h"
#include "app/SceneStart.h"
#include "app/SceneStartUI.h"
#include "platform/engine/Engine.h"
#include "settings/CloudRemoteLayout.h"
#include "ui/StandardScreens.h"

namespace {

void BuildStartScene(platform::Scene& scene) {
    auto& engine = platform::Engine::Current();
    engine.CreateGameObject("ApplicationCore", nullptr, &scene).AddComponent<ApplicationCore>();
    engine.CreateGameObject("SceneController", nullptr, &scene).AddComponent<SceneController>();
    auto& screen = engine.CreateGameObject("mainUI", nullptr, &scene).AddComponent<SceneStartUI::mainUI>();
    auto& start = engine.CreateGameObject("SceneStart", nullptr, &scene).AddComponent<SceneStart>();
    // SceneStart reaches its screen through this pointer, so the screen is created before it.
    start.startmainUI = &screen;
    auto& canvas = engine.CreateGameObject("Canvas", nullptr, &scene);
    StandardScreens::Create(engine, &canvas.transform());
    LoginUI::Create(engine, &canvas.transform());
    // The sign-in choice can open the cloud remote's settings over itself, so this scene needs
    // that screen as well.
    CloudRemoteLayout::Create(engine, &canvas.transform());
}

void BuildLoadingScene(platform::Scene& scene) {
    platform::Engine::Current().CreateGameObject("SceneLoading", nullptr, &scene).AddComponent<SceneLoading>();
}

}  // namespace

void RegisterGameScenes(platform::SceneManager& scenes) {
    scenes.RegisterScene("SceneStart", BuildStartScene);
    scenes.RegisterScene("SceneLoading", BuildLoadingScene);
    // ApplicationCore compares the current scene with "SceneMain" before it saves; a rename must
    // reach that check too.
    scenes.RegisterScene("SceneMain", BuildMainScene);
}
