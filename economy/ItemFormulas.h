#pragma once

#include <cstdint>

#include "tables/ItemTable.h"

// What an animal item earns and what its next level costs. ItemTable::Data's GetPerGold and GetUpgradeCost
// are these. Both throw std::out_of_range for an item without its animal's record (a content error).
class ItemFormulas {
public:
    // Gold per minute: initcost x (1 + level^2 / 100), in single precision.
    static double GetPerGold(const ItemTable::Data& item);

    // initcost at level 1, else initcost + level x (initcost / 10) with the division truncating, less the
    // diamond discount (upgrade 3). Needs the diamond-upgrade table.
    static double GetUpgradeCost(const ItemTable::Data& item);

    // What the next `count` levels from the item's level cost together: the prices of GetUpgradeCost level by
    // level, summed in closed form in double precision (each single price is a float, so the sum of the
    // single prices agrees to within their rounding).
    static double LevelsPrice(const ItemTable::Data& item, int64_t count);

    // How many of the next levels `gold` pays for, one after another, at most `limit`, and what they cost
    // together: the same prices as GetUpgradeCost level by level, summed in closed form (a rich park raises
    // an animal by millions of levels).
    struct Levels {
        int64_t count = 0;
        double price = 0.0;
    };
    static Levels AffordableLevels(const ItemTable::Data& item, double gold, int64_t limit);
};
