#pragma once

#include "platform/engine/Engine.h"
#include "settings/inputnameUI.h"

// Builds the name input "inputname" on the reference canvas: a panel with the question, the field and OK.
struct InputNameLayout {
    static inputnameUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
