#pragma once

#include <cstdint>

// Double gold: every watched ad adds five minutes of double ticket income, six ads a day fill the gauge, and
// a full gauge pays a bonus of 100 diamonds once a day.
class DoubleGoldRules {
public:
    static constexpr int64_t kPeriodPerAd = 300'000;
    static constexpr int32_t kAdsPerDay = 6;
    static constexpr int32_t kBonusDiamonds = 100;
    // The longest period a player can hold: a day's ads and the next day's, watched just across the reset.
    static constexpr int64_t kLongestPeriod = 2 * kAdsPerDay * kPeriodPerAd;

    // Extends the period from its end (or from `now` when it is over) and counts the ad; saves nothing.
    static void AddPeriod(int64_t now);
    // Pays the day's bonus once the gauge is full; false when it is not full or already taken today.
    static bool TakeBonus();
};
