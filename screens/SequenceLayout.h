#pragma once

#include "platform/engine/Engine.h"
#include "screens/sequenceUI.h"

// Builds the milestone panel "sequence" (category "SceneMain") over the park, below the HUD's name and
// beside its offer buttons, shown from the start of play; a tap anywhere on it reaches "clickAction". Its
// Init is left to the scene's controller.
struct SequenceLayout {
    static sequenceUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
