/*
 * Puts the shared player record and diamond shop table into a small known state for a formula test
 * and restores them when it ends. The constructor first takes the old values into its private
 * fields and then writes the fixed ones; the helpers afterwards edit the same singletons that the
 * formulas read. Only one world should live at a time, since the end of an inner one would unpin
 * the clock under the outer one.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/engine/Clock.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

// The player's record and the diamond upgrades as a formula test wants them: a pinned clock, no animals,
// no packages, lane 1 open at level 1, no double gold, and diamond upgrades 1 to 6 (6 being a field shop's)
// all unbought. Everything it touches comes back as it was when the world goes.
class EconomyWorld {
public:
    // Clock values are in milliseconds, as the minute of 60,000 below shows. The figure is large
    // enough for tests to subtract many hours and stay positive.
    static constexpr int64_t kNow = 1'700'000'000'000;
    static constexpr int64_t kMinute = 60'000;
    static constexpr int64_t kHour = 60 * kMinute;

    // The item map is copied and the lanes, packages and table pointer are moved out. A moved-from
    // container has no promised content, so the body clears or assigns each one before use. The
    // copied map still shares the item objects themselves.
    EconomyWorld()
        : _items(Player().useritems),
          _lanes(std::move(Player().billingkeypairs)),
          _packages(std::move(Player().paymentstate)),
          _offlinetime(Player().offlinetime.Value()),
          _doublegoldtime(Player().doublegoldtime.Value()),
          _adbillingtime(Player().adbillingtime.Value()),
          _upgrades(std::move(Tables().DiamondShopTable)) {
        platform::Clock::Pin(kNow);
        Player().useritems.clear();
        Player().billingkeypairs = User::StartingLanes();
        Player().paymentstate = {};
        Player().offlinetime.SetValue(kNow);
        Player().doublegoldtime.SetValue(0);
        Player().adbillingtime.SetValue(0);
        // A new table is made instead of emptying the old one, because _upgrades still holds the
        // old rows and they must come back untouched.
        Tables().DiamondShopTable = std::make_shared<DiamondShopRows>();
        const char* names[] = {"diamond_walk",   "diamond_reserved", "diamond_discount",
                               "diamond_ticket", "diamond_patience", "diamond_cafe"};
        // Keys start at 1 and the array at 0, hence key - 1. Prices are 5 x key, so upgrade 3
        // costs 15 and upgrade 6 costs 30.
        for (int32_t key = 1; key <= 6; ++key) AddUpgrade(key, names[key - 1], 5 * key);
    }
    // Restores from the saved fields whatever the test did in between, even if it emptied the
    // lanes or reset the table pointer.
    ~EconomyWorld() {
        platform::Clock::Unpin();
        Player().useritems = std::move(_items);
        Player().billingkeypairs = std::move(_lanes);
        Player().paymentstate = std::move(_packages);
        Player().offlinetime.SetValue(_offlinetime);
        Player().doublegoldtime.SetValue(_doublegoldtime);
        Player().adbillingtime.SetValue(_adbillingtime);
        Tables().DiamondShopTable = std::move(_upgrades);
    }
    // A copy would restore the old state at its own end, while the first world was still in use.
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    static User& Player() { return Singleton<DataManager>::Instance().USER; }
    static TableManager& Tables() { return Singleton<TableManager>::Instance(); }

    // Lanes 1, 2, ... at these levels, in lane order.
    void SetLanes(std::initializer_list<int32_t> levels) {
        // The old lanes go first, so an empty list leaves no lanes at all. With {4, 4, 1, 4}, lane
        // 3 gets level 1.
        Player().billingkeypairs.Clear();
        int32_t lane = 1;
        for (int32_t level : levels) Player().billingkeypairs.Add(lane++, level);
    }

    // An owned animal whose kind has base price `initcost`.
    std::shared_ptr<ItemTable::Data> AddAnimal(int32_t initcost, int32_t level) {
        // The item is already in the player's record when its fields are filled. The map holds the
        // same shared object, so this works, and a test can go on changing the animal through the
        // returned pointer.
        auto item = AddItem(EItemType::Zoo);
        item->zooTable = std::make_shared<ZooTable::Data>();
        item->zooTable->initcost = initcost;
        item->level = level;
        return item;
    }

    std::shared_ptr<ItemTable::Data> AddItem(EItemType type) {
        auto item = std::make_shared<ItemTable::Data>();
        item->type = type;
        // The id comes from the current size: "item-0", then "item-1". Ids stay distinct as long
        // as a test does not remove items between additions.
        item->instanceid = "item-" + std::to_string(Player().useritems.size());
        Player().useritems.insert(item->instanceid, item);
        return item;
    }

    // Returns the row itself, so a change to its level or price is what the formulas read next.
    // The key must still be in the table, which rules out a call after RemoveUpgrade for that key.
    DiamondShopTable::Data& Upgrade(int32_t key) { return *Tables().DiamondShopTable->at(key); }
    void SetUpgradeLevel(int32_t key, int32_t level) { Upgrade(key).level = level; }
    void RemoveUpgrade(int32_t key) { Tables().DiamondShopTable->erase(key); }

    void Own(EPaymentType package) { Player().paymentstate.Add(package, true); }

private:
    void AddUpgrade(int32_t key, const char* name, int32_t initcost) {
        auto upgrade = std::make_shared<DiamondShopTable::Data>();
        upgrade->key = key;
        upgrade->name = name;
        upgrade->initcost = initcost;
        Tables().DiamondShopTable->insert(key, upgrade);
    }

    platform::OrderedMap<std::string, std::shared_ptr<ItemTable::Data>> _items;
    platform::ReactiveDictionary<int32_t, int32_t> _lanes;
    platform::ReactiveDictionary<EPaymentType, bool> _packages;
    int64_t _offlinetime;
    int64_t _doublegoldtime;
    int64_t _adbillingtime;
    std::shared_ptr<DiamondShopRows> _upgrades;
};
