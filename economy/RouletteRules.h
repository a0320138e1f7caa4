#pragma once

#include <array>
#include <cstdint>

// The roulette: after an ad the wheel turns 20 to 29 steps of 22.5 degrees and pays the diamonds of the
// place it stops at; five spins a day (the daily reset gives them back).
class RouletteRules {
public:
    static constexpr float kStepDegrees = 22.5f;
    static constexpr int32_t kFewestSteps = 20;
    static constexpr int32_t kMostSteps = 29;
    static constexpr int32_t kSpinsPerDay = 5;
    // The diamonds of each stopping place, by its angle: 0, 45, ... 315 degrees.
    static constexpr std::array<int32_t, 8> kPrizes{20, 30, 40, 50, 60, 70, 80, 90};

    // The diamonds of a resting angle; 0 for an angle between places.
    static int32_t Prize(int32_t angle);
    // Ends the spin resting at `angle`: its steps are cleared and the day's count lowered in one save before
    // the diamonds go out, so the spin is paid only once.
    static void Settle(int32_t angle);
};
