#pragma once

#include "platform/engine/Engine.h"
#include "screens/lanesUI.h"

// Builds the cashier lanes screen "lanes" on the reference canvas: a panel of `rows` rows, each a child
// "lineobj" holding the cashier picture "charImg", the lane's text "mainText" and its price button
// "upgradeBtn". Its Init is left to the scene's controller.
struct LanesLayout {
    static constexpr int kRows = 4;  // one for each lane of the park

    static lanesUI& Create(platform::Engine& engine, platform::Transform* canvas, int rows = kRows);
};
