#pragma once

#include "platform/engine/Engine.h"
#include "screens/saleUI.h"
#include "screens/shopUI.h"
#include "screens/shopdetailUI.h"

// Builds the shop's screens on the reference canvas (category "SceneMain", hidden until opened): the list
// "shop" with its grid of cells, the detail dialog "shopdetail" and the sale screen "sale". Their Init is
// left to the scene's controller.
struct ShopLayout {
    shopUI* shop = nullptr;
    shopdetailUI* detail = nullptr;
    saleUI* sale = nullptr;

    static ShopLayout Create(platform::Engine& engine, platform::Transform* canvas);
};
