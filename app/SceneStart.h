#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ESceneStart.h"
#include "app/EServerState.h"
#include "app/SceneStartUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/reactive/DisposeBag.h"

// The start scene's controller. After the version check it starts six independent stages at once (tables,
// advertising, art bundles, screens, language, analytics), lets the player sign in once those six have
// reported, loads the record after sign-in, and when every stage has reported switches to the main scene.
class SceneStart : public platform::Behaviour {
public:
    static constexpr const char* kMainScene = "SceneMain";

    int _eCompleted = ToInt(ESceneStart::None);
    std::vector<std::string> _filePath;
    SceneStartUI::mainUI* startmainUI = nullptr;

    void Start() override;

    // Records one stage's report (one ESceneStart flag) and takes the next step. Re-entrant: a guest sign-in
    // finishes inside it.
    void UpdateCompleted(int eCompleted);

    void LoadAssetBundle(std::function<void()> complete);
    void LoadUI(std::function<void()> complete);
    void SelectedLanguage(std::function<void()> complete);
    void LoadFirebase(std::function<void()> complete);

    // The content error that stopped the start-up at the table stage, if any.
    const std::optional<std::string>& tableError() const { return _tableError; }
    // Why the saved park cannot be played by this build (a newer format), if so; the start-up stops there.
    const std::optional<std::string>& saveError() const { return _saveError; }
    // How the version check answered; None until it has.
    EServerState serverState() const { return _serverState; }

    // Takes the version check's answer: the stages start only for a build that may run.
    void OnVersionChecked(EServerState state);

private:
    void AskToLeave(EServerState state);
    static void LoadTexts();
    void StartStages();
    void LoadTables();
    void StartSignIn();
    void OnSignedIn();
    void RefuseNewerSave(const std::string& reason);
    platform::Routine CoLoadAssetBundles(std::string base, std::function<void()> complete);

    std::optional<std::string> _tableError;
    std::optional<std::string> _saveError;
    EServerState _serverState = EServerState::None;
    platform::DisposeBag _subscriptions;  // ends with the start scene
};
