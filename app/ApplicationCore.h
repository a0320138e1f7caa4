#pragma once

#include <functional>

#include "app/EServerState.h"
#include "tables/SceneSingleton.h"

// The handler of application-wide events; it lives from the start scene to the end of the run. Leaving the
// main scene (losing focus or quitting) records the leaving time and writes the save file to storage before
// the handler returns, because the process may be stopped right after.
class ApplicationCore : public SceneSingleton<ApplicationCore> {
public:
    static constexpr int kTargetFrameRate = 60;

    void Awake() override;
    void OnApplicationFocus(bool focus) override;

    // Says whether this build may run. Until the version server is wired this build always may.
    void PlayStoreVersionCheck(std::function<void(EServerState)> complete);

protected:
    // Unlike other held behaviours, the core keeps answering while the application shuts down.
    void OnApplicationQuit() override;

private:
    static void SaveOnLeaving();
};
