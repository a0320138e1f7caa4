#pragma once

#include "platform/engine/Engine.h"
#include "screens/questUI.h"

// Builds the quests "quest" (category "SceneMain", hidden until opened) on the reference canvas: the two
// tabs (both objects named "tabs", the daily one first and on) over the list of quest rows. Its Init is
// left to the scene's controller.
struct QuestLayout {
    static questUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
