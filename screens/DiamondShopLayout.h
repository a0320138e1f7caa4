#pragma once

#include "platform/engine/Engine.h"
#include "screens/diamondshopUI.h"

// Builds the diamond upgrades "diamondshop" (category "SceneMain", hidden until opened) with its grid of
// upgrade cells on the reference canvas. Its Init is left to the scene's controller.
struct DiamondShopLayout {
    static diamondshopUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
