#pragma once

#include "platform/engine/Engine.h"
#include "rewards/ADArrivedUI.h"
#include "rewards/ADBillingUI.h"
#include "rewards/doublerewardUI.h"
#include "rewards/fieldshopUI.h"
#include "rewards/rouletteUI.h"

class mainUI;

// Builds the main scene's timed-reward screens: "doublereward", "roulette", "adarrived", "adbilling" and
// "fieldshop". The two offers hide `hud`'s side buttons when they close. Their Init is the scene's.
struct RewardScreens {
    doublerewardUI* doublereward = nullptr;
    rouletteUI* roulette = nullptr;
    ADArrivedUI* adarrived = nullptr;
    ADBillingUI* adbilling = nullptr;
    fieldshopUI* fieldshop = nullptr;

    static RewardScreens Create(platform::Engine& engine, platform::Transform* canvas, mainUI* hud);
};
