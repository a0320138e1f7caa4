#pragma once

#include "platform/engine/SceneManager.h"

// Registers the game's scenes ("SceneStart", "SceneLoading", "SceneMain") with the engine.
void RegisterGameScenes(platform::SceneManager& scenes);
