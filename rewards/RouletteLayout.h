#pragma once

#include "platform/engine/Engine.h"
#include "rewards/rouletteUI.h"

// Builds the dialog "roulette" on the reference canvas: the wheel with its eight prizes (which turn with
// it), the pointer above it, a line on what a spin gives and the spin button. Hidden until opened.
struct RouletteLayout {
    static rouletteUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
