#pragma once

// The groups in which the player's record is written to the save file; each group writes a fixed set of keys.
enum class ESaveType : int {
    None = 0,
    Goods = 1,
    Items = 2,
    Billing = 3,
    Visitor = 4,
    CloseType = 5,  // what changes by leaving the park: leaving time, attendance, daily counters, shop
    DoubleGold = 6,
    DiamondUpgrade = 7,
    Quest = 8,
    AdTime = 9,  // writes nothing
    Shop = 10,
    AdBilling = 11,
    Roulette = 12,
    Sequence = 13,
    Name = 14,
    FieldShop = 15,  // the owned items, whose field shops keep their last collection
};
