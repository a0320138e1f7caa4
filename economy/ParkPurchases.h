#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/EGoodsType.h"
#include "tables/DiamondShopTable.h"
#include "tables/ItemTable.h"

// What a player buys level by level in the park, its price and what it changes, in one place: the
// enclosure, lanes, bus and diamond-upgrade screens and the balance report all go through these rules.
struct Purchase {
    enum class Kind { Animal, Lane, BusSize, BusFrequency, DiamondUpgrade };

    Kind kind = Kind::Animal;
    int32_t target = 0;  // the animal's item key, the lane number or the upgrade's key; 0 for the buses

    bool operator==(const Purchase&) const = default;
};

// The gate every levelled purchase passes: it is checked (offered, not at its maximum), priced and paid
// through the game document, then carried out with everything it sets off (the record, its save, the
// quests, the milestones, the tutorial's step and the analytics event), so a screen only redraws.
class ParkPurchases {
public:
    // The bus brings at most 4 x 13 - 3 visitors; its frequency stops where the wait would reach 1 second.
    static constexpr int32_t kMaxBusSizeLevel = 13;
    // A diamond upgrade stops at level 20.
    static constexpr int32_t kMaxDiamondUpgradeLevel = 20;

    // Every gold purchase the park offers now, in a fixed order: the animals of the item table by key, the
    // lanes by number, bus size, bus frequency. Purchases at their maximum are left out.
    static std::vector<Purchase> Offered();
    // The level the purchase raises now: 0 for an animal not owned or a closed lane.
    static int32_t Level(const Purchase& purchase);
    // What it is paid in: diamonds for a diamond upgrade, gold for the rest.
    static EGoodsType Currency(const Purchase& purchase);
    // What its next level costs now.
    static double Price(const Purchase& purchase);
    // Whether it can be bought at all (not at its maximum, the animal or upgrade in its table).
    static bool Available(const Purchase& purchase);
    // Checks, pays and, only when the payment went through, applies the purchase with all it sets off; a
    // closed lane that opens is opened in the park through the lane hook. `complete` runs after the record
    // changed and before what the purchase sets off. Returns whether it was bought.
    static bool Buy(const Purchase& purchase, const std::function<void()>& complete = {});
    // How many more levels the purchase goes: to its maximum (an animal to the top of the 32-bit level; one
    // at a time for an animal that does not stack); 0 when it is not offered.
    static int64_t LevelsLeft(const Purchase& purchase);
    // What the next `levels` levels cost together, each at its own single price (an animal's in closed
    // form). Infinite when the purchase does not go that far or a price leaves the float range: such a
    // purchase is not offered.
    static double Price(const Purchase& purchase, int64_t levels);
    // How many of the next levels `balance` pays for, one after another, at most `limit`.
    static int64_t Affordable(const Purchase& purchase, double balance, int64_t limit);
    // The next `levels` levels as one purchase: paid at once or not at all, every level applied, saved once,
    // and what each level sets off counted `levels` times. Buy(purchase) is Buy(purchase, 1).
    static bool Buy(const Purchase& purchase, int64_t levels, const std::function<void()>& complete = {});

    // The change to the player's record alone, as Buy makes it after the payment (raising an owned animal
    // saves nothing; Buy saves the group).
    static void Apply(const Purchase& purchase);

    // How the park follows a lane bought: `opened` is true when the lane was closed until now.
    using LaneHook = std::function<void(int32_t lane, bool opened)>;
    // The park's lanes install their hook when the main scene registers them.
    static void SetLaneHook(LaneHook hook);

    // A short English name for reports: "horse", "lane 2", "bus size", "bus frequency".
    static std::string Describe(const Purchase& purchase);
    // The maximum frequency level: the wait between buses stays at least one second.
    static int32_t MaxBusFrequencyLevel();

private:
    static std::shared_ptr<ItemTable::Data> OwnedAnimal(int32_t itemKey);
    static std::shared_ptr<ItemTable::Data> AnimalRecord(int32_t itemKey);
    static std::shared_ptr<DiamondShopTable::Data> Upgrade(int32_t key);
    static double PriceAtLevel(const Purchase& purchase, int32_t level);
    static void ApplyLevels(const Purchase& purchase, int64_t levels);
    static void Save(const Purchase& purchase);
    static void SetOff(const Purchase& purchase, bool firstLevel, int32_t levels);
};
