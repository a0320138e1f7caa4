#pragma once

#include "platform/engine/Engine.h"
#include "rewards/ADArrivedUI.h"
#include "rewards/ADBillingUI.h"

// Builds the two offers the HUD's side buttons open, on the reference canvas, hidden until opened:
// "adarrived" (the bus, the offer, the ad and package buttons or the plain take button) and "adbilling"
// (the coin, what the pass does, the ad button).
struct AdOffersLayout {
    static ADArrivedUI& CreateArrived(platform::Engine& engine, platform::Transform* canvas);
    static ADBillingUI& CreateBilling(platform::Engine& engine, platform::Transform* canvas);
};
