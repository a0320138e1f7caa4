#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/EServerState.h"
#include "platform/engine/Routine.h"
#include "platform/notifications/LocalDateTime.h"
#include "platform/reactive/Disposable.h"
#include "holders/SceneSingleton.h"

// The handler of application-wide events; it lives from the start scene to the end of the run. Leaving the
// main scene (losing focus or quitting) records the leaving time and writes the save file to storage before
// the handler returns, because the process may be stopped right after. Losing focus in any scene, or quitting
// the main scene, schedules the two reminders; coming back cancels them.
class ApplicationCore : public SceneSingleton<ApplicationCore> {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr const char* kNotificationTitle = "Tuskara";
    static constexpr std::chrono::hours kComeBackRepeat{30};
    // Overrides the packaged version endpoint, so a test or a player can point the check elsewhere.
    static constexpr const char* kVersionEndpointVariable = "TUSKARA_VERSION_ENDPOINT";

    void Awake() override;
    // In the main scene, hands the save file its frame: changes reach storage in the background.
    void Update() override;
    void OnApplicationFocus(bool focus) override;

    // Runs when a back event finds no screen left to close.
    void OnBackButton();

    // Says whether this build may run, from the version file on the game's server. Network trouble never
    // stops the game: any failed request answers Current. `complete` runs exactly once.
    void PlayStoreVersionCheck(std::function<void(EServerState)> complete);

    void SetNotification();
    // From 22:00 to 07:59 on the local wall clock.
    static bool IsNight(const platform::LocalDateTime& time);

    // The address of the version file, or empty when no endpoint is set.
    static std::string VersionFileAddress();
protected:
    // Unlike other held behaviours, the core keeps answering while the application shuts down.
    void OnApplicationQuit() override;

private:
    static platform::Routine CoVersionCheck(std::function<void(EServerState)> complete);
    static EServerState JudgeVersion(const std::string& text, const std::string& version);
    static void SaveOnLeaving();
    static bool InMainScene();

    platform::Disposable _backButton;
};
