#pragma once

#include "platform/engine/Engine.h"
#include "rewards/doublerewardUI.h"

// Builds the dialog "doublereward" on the reference canvas: the gold coin, what an ad gives, the time left,
// the day's gauge with its count, and the ad and bonus buttons. Hidden until opened; Init is the scene's.
struct DoubleRewardLayout {
    static doublerewardUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
