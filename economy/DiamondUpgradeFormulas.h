#pragma once

#include <cstdint>
#include <string>

#include "tables/DiamondShopTable.h"

// What a diamond upgrade costs, how strong it is and how its line reads. DiamondShopTable::Data's
// GetUpgradeCost, GetStat and GetDesc are these.
class DiamondUpgradeFormulas {
public:
    // The upgrades the rules read by key.
    static constexpr int32_t kWalkSpeedKey = 1;  // visitors walk faster
    static constexpr int32_t kConstantKey = 2;   // a fixed strength nothing reads
    static constexpr int32_t kDiscountKey = 3;   // animal upgrades cost less
    static constexpr int32_t kTicketKey = 4;     // tickets pay more
    static constexpr int32_t kPatienceKey = 5;   // visitors queue longer

    // Diamonds for the next level: initcost x (level + 1). A price beyond the int32 range, which no player
    // can pay, stays at its largest value instead of turning negative.
    static int32_t GetUpgradeCost(const DiamondShopTable::Data& upgrade);

    // The strength as a fraction (0.03 for 3 %), at the bought level or, with `nextlevel`, one above it.
    static float GetStat(const DiamondShopTable::Data& upgrade, bool nextlevel = false);

    // "MAX" at the maximum, else "{now}% -> {next}%" for the percentage upgrades and "" for the others.
    static std::string GetDesc(const DiamondShopTable::Data& upgrade, bool ismax);

    // The loaded upgrade of `key`. Throws std::out_of_range when the table lacks it, a content error that
    // stops the calling rule.
    static const DiamondShopTable::Data& GetUpgrade(int32_t key);
};
