#pragma once

#include "platform/engine/Engine.h"
#include "screens/boatUI.h"

// Builds the bus screen "boat" on the reference canvas: a panel with the bus picture, then for each upgrade
// (size above, frequency below) its title, its effect line, its level bar and its price button. Its Init is
// left to the scene's controller.
struct BoatLayout {
    static boatUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
