/*
 * Creates the timed-reward screens on one canvas and collects their pointers in a RewardScreens
 * value. The screens stay owned elsewhere; the struct just points at them.
 */
#include "rewards/RewardScreens.h"

#include "rewards/AdOffersLayout.h"
#include "rewards/DoubleRewardLayout.h"
#include "rewards/FieldShopLayout.h"
#include "rewards/RouletteLayout.h"

RewardScreens RewardScreens::Create(platform::Engine& engine, platform::Transform* canvas, mainUI* hud) {
    RewardScreens screens;
    screens.doublereward = &DoubleRewardLayout::Create(engine, canvas);
    screens.roulette = &RouletteLayout::Create(engine, canvas);
    screens.adarrived = &AdOffersLayout::CreateArrived(engine, canvas);
    // The hud is handed over right after creation, so it is in place before the scene calls Init.
    screens.adarrived->hud = hud;
    screens.adbilling = &AdOffersLayout::CreateBilling(engine, canvas);
    screens.adbilling->hud = hud;
    screens.fieldshop = &FieldShopLayout::Create(engine, canvas);
    return screens;
}
