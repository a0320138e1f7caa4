#pragma once

#include <filesystem>

#include "app/GameScenes.h"
#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "player/SaveLoadController.h"

namespace testsupport {

// A guest's start in the data folder `data` (settings and record there), the clock pinned to 2026-12-22 09:30
// UTC, no scene remembered, the game's scenes registered on `engine`: load "SceneStart" to run it.
inline void PrepareGuestStart(platform::Engine& engine, const std::filesystem::path& data) {
    platform::DataPaths::UseDataDir(data);
    platform::StoredSettings::Open(data).SetInt("login", 3);
    Singleton<SaveLoadController>::Instance().Open(data);
    Singleton<GameDocument>::Instance().PrevScene.clear();
    Singleton<GameDocument>::Instance().CurrentScene.clear();
    platform::Clock::Pin(1797931800000);
    RegisterGameScenes(engine.scenes());
}

}  // namespace testsupport
