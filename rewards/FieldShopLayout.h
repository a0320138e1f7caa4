#pragma once

#include "platform/engine/Engine.h"
#include "rewards/fieldshopUI.h"

// Builds the dialog "fieldshop" on the reference canvas: the shop's picture, name and description, the
// takings with a coin, and either the ad and hire buttons or the staff's line and the collect button.
// Hidden until opened.
struct FieldShopLayout {
    static fieldshopUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
