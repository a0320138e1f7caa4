#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/ItemTable.h"

// What a player buys with gold in the park, its price and what it changes, in one place: the enclosure,
// lanes and bus screens and the balance report all go through these rules.
struct Purchase {
    enum class Kind { Animal, Lane, BusSize, BusFrequency };

    Kind kind = Kind::Animal;
    int32_t target = 0;  // the animal's item key, or the lane number; 0 for the buses

    bool operator==(const Purchase&) const = default;
};

class ParkPurchases {
public:
    // The bus brings at most 4 x 13 - 3 visitors; its frequency stops where the wait would reach 1 second.
    static constexpr int32_t kMaxBusSizeLevel = 13;

    // Every purchase the park offers now, in a fixed order: the animals of the item table by key, the lanes
    // by number, bus size, bus frequency. Purchases at their maximum are left out.
    static std::vector<Purchase> Offered();
    // The level the purchase raises now: 0 for an animal not owned or a closed lane.
    static int32_t Level(const Purchase& purchase);
    // The gold it costs now.
    static double Price(const Purchase& purchase);
    // Whether it can be bought at all (not at its maximum, the animal in the table).
    static bool Available(const Purchase& purchase);
    // Pays the price through the game document and, only when the gold sufficed, applies the purchase: an
    // animal is granted or raised, a lane raised (a closed one opens in the park and the long queues choose
    // again), a bus level raised. `complete` then runs. Returns whether it was bought.
    static bool Buy(const Purchase& purchase, const std::function<void()>& complete = {});
    // The change to the player's record alone, as Buy makes it after the payment (raising an owned animal
    // saves nothing; Buy saves the group).
    static void Apply(const Purchase& purchase);

    // A short English name for reports: "horse", "lane 2", "bus size", "bus frequency".
    static std::string Describe(const Purchase& purchase);
    // The maximum frequency level: the wait between buses stays at least one second.
    static int32_t MaxBusFrequencyLevel();

private:
    static std::shared_ptr<ItemTable::Data> OwnedAnimal(int32_t itemKey);
    static std::shared_ptr<ItemTable::Data> AnimalRecord(int32_t itemKey);
};
