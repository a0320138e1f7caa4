// Buying k levels at once against k single purchases, for every kind the gate sells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/ParkPurchases.h"
#include "player/DataManager.h"
#include "player/RecordReset.h"
#include "support/ShippedParkScope.h"
#include "tables/TableManager.h"

namespace {

constexpr int32_t kHorse = 1;
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

User& Player() { return Singleton<DataManager>::Instance().USER; }

DiamondShopTable::Data& Upgrade(int32_t key) { return *Singleton<TableManager>::Instance().DiamondShopTable->at(key); }

// The shipped tables and a new player's record, rich enough for any purchase below.
struct BulkPurchase : ::testing::Test {
    testsupport::ShippedParkScope shipped;

    void SetUp() override {
        shipped.StartAfresh();
        ResetRecord(Player());
        Player().gold.SetValue(1e30);
        Player().diamond.SetValue(kTop);
    }

    // Owns the horse at `level`.
    static void OwnHorse(int32_t level) {
        ASSERT_TRUE(ParkPurchases::Buy({Purchase::Kind::Animal, kHorse}));
        for (auto& [id, item] : Player().useritems)
            if (item->key == kHorse) item->level = level;
    }

    static double Gold() { return Player().gold.Value(); }
};

struct LevelsCase {
    std::string name;
    Purchase purchase;
    std::function<void()> setUp;
    int64_t levels;
};

std::vector<LevelsCase> Cases() {
    const Purchase horse{Purchase::Kind::Animal, kHorse};
    const Purchase lane1{Purchase::Kind::Lane, 1};
    return {
        {"a new horse and its first levels", horse, [] {}, 12},
        {"an owned horse at level 1", horse, [] { BulkPurchase::OwnHorse(1); }, 3},
        {"a horse at level 1,000 by a thousand", horse, [] { BulkPurchase::OwnHorse(1000); }, 1000},
        {"a horse near the top of the level", horse, [] { BulkPurchase::OwnHorse(kTop - 40); }, 40},
        {"a horse with the discount upgrade", horse,
         [] {
             Upgrade(DiamondUpgradeFormulas::kDiscountKey).level = 7;
             BulkPurchase::OwnHorse(250);
         },
         300},
        {"lane 1 from level 1", lane1, [] {}, 30},
        {"lane 2 opened and raised", {Purchase::Kind::Lane, 2}, [] {}, 5},
        {"the bus size to its maximum", {Purchase::Kind::BusSize, 0}, [] {}, ParkPurchases::kMaxBusSizeLevel - 1},
        {"the bus frequency to its maximum", {Purchase::Kind::BusFrequency, 0}, [] {},
         ParkPurchases::MaxBusFrequencyLevel() - 1},
        {"a diamond upgrade to its maximum", {Purchase::Kind::DiamondUpgrade, DiamondUpgradeFormulas::kTicketKey}, [] {},
         ParkPurchases::kMaxDiamondUpgradeLevel},
    };
}

TEST_F(BulkPurchase, TheLevelsCostTheSumOfTheirSinglePricesAndTheBalanceBuysThatMany) {
    for (const LevelsCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setUp();
        const int32_t from = ParkPurchases::Level(c.purchase);
        const double together = ParkPurchases::Price(c.purchase, c.levels);
        ASSERT_TRUE(std::isfinite(together));
        EXPECT_EQ(ParkPurchases::Affordable(c.purchase, together * (1.0 + 1e-12), c.levels + 1), c.levels);
        EXPECT_EQ(ParkPurchases::Affordable(c.purchase, together - std::max(1.0, together * 1e-9), c.levels),
                  c.levels - 1);
        double singles = 0.0;
        for (int64_t i = 0; i < c.levels; ++i) {
            singles += ParkPurchases::Price(c.purchase);
            ASSERT_TRUE(ParkPurchases::Buy(c.purchase)) << "single purchase " << i;
        }
        // Each single price is a float; the animals' sum is worked out in closed form in double.
        EXPECT_NEAR(together, singles, singles * 1e-6);
        if (c.purchase.kind != Purchase::Kind::Animal) {
            EXPECT_DOUBLE_EQ(together, singles);
        }
        EXPECT_EQ(ParkPurchases::Level(c.purchase), from + c.levels);
    }
}

TEST_F(BulkPurchase, PastTheMaximumOrTheFloatRangeNothingIsOfferedAndNothingWraps) {
    struct Limit {
        std::string name;
        Purchase purchase;
        std::function<void()> setUp;
        int64_t offered;  // the most levels still offered
    };
    const std::vector<Limit> limits{
        {"a horse one level below the top", {Purchase::Kind::Animal, kHorse}, [] { OwnHorse(kTop - 1); }, 1},
        {"a new horse", {Purchase::Kind::Animal, kHorse}, [] {}, kTop},
        {"the bus size", {Purchase::Kind::BusSize, 0}, [] {}, ParkPurchases::kMaxBusSizeLevel - 1},
        {"a diamond upgrade", {Purchase::Kind::DiamondUpgrade, 1}, [] {}, ParkPurchases::kMaxDiamondUpgradeLevel},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.name);
        SetUp();
        limit.setUp();
        EXPECT_EQ(ParkPurchases::LevelsLeft(limit.purchase), limit.offered);
        const double all = ParkPurchases::Price(limit.purchase, limit.offered);
        EXPECT_TRUE(std::isfinite(all) && all > 0.0) << all;
        EXPECT_EQ(ParkPurchases::Price(limit.purchase, limit.offered + 1), std::numeric_limits<double>::infinity());
        const double gold = Gold();
        EXPECT_FALSE(ParkPurchases::Buy(limit.purchase, limit.offered + 1));
        EXPECT_EQ(Gold(), gold);
    }
    // A lane's price leaves the float range in its eighties: such levels are never offered, however rich.
    const Purchase lane1{Purchase::Kind::Lane, 1};
    EXPECT_EQ(ParkPurchases::Price(lane1, 100), std::numeric_limits<double>::infinity());
    const int64_t affordable = ParkPurchases::Affordable(lane1, std::numeric_limits<double>::max(), 100);
    EXPECT_GT(affordable, 60);
    EXPECT_LT(affordable, 100);
    EXPECT_TRUE(std::isfinite(ParkPurchases::Price(lane1, affordable)));
}

TEST_F(BulkPurchase, TheWholeQuantityIsOnePurchasePaidAtOnceOrNotAtAll) {
    const Purchase horse{Purchase::Kind::Animal, kHorse};
    OwnHorse(5);
    const double price = ParkPurchases::Price(horse, 10);
    Player().gold.SetValue(price - 1.0);
    EXPECT_FALSE(ParkPurchases::Buy(horse, 10));
    EXPECT_EQ(ParkPurchases::Level(horse), 5) << "not one level of a purchase the gold does not cover";
    EXPECT_EQ(Gold(), price - 1.0);

    Player().gold.SetValue(price);
    int completed = 0;
    EXPECT_TRUE(ParkPurchases::Buy(horse, 10, [&] { ++completed; }));
    EXPECT_EQ(ParkPurchases::Level(horse), 15);
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_EQ(completed, 1);
}

int32_t QuestCount(int32_t key) { return Singleton<TableManager>::Instance().QuestTable->at(key)->count; }
int32_t MilestoneCount(int32_t key) { return Singleton<TableManager>::Instance().SequenceTable->at(key)->count; }

TEST_F(BulkPurchase, QuestsAndMilestonesCountEveryLevel) {
    constexpr int32_t kDailyUpgrade = 101, kHorseUpgrades = 301, kBillingMilestone = 2, kBusMilestone = 3;
    ASSERT_TRUE(ParkPurchases::Buy({Purchase::Kind::Animal, kHorse}, 8));
    EXPECT_EQ(QuestCount(kDailyUpgrade), 8);
    EXPECT_EQ(QuestCount(kHorseUpgrades), 7) << "the first of the eight is the horse's arrival";
    ASSERT_TRUE(ParkPurchases::Buy({Purchase::Kind::Animal, kHorse}, 4));
    EXPECT_EQ(QuestCount(kHorseUpgrades), 11);
    ASSERT_TRUE(ParkPurchases::Buy({Purchase::Kind::Lane, 1}, 6));
    EXPECT_EQ(MilestoneCount(kBillingMilestone), 6);
    ASSERT_TRUE(ParkPurchases::Buy({Purchase::Kind::BusSize, 0}, 3));
    EXPECT_EQ(MilestoneCount(kBusMilestone), 3);
}

TEST_F(BulkPurchase, ACountNearTheTopOfItsRangeStopsThere) {
    constexpr int32_t kDailyUpgrade = 101;
    Singleton<TableManager>::Instance().QuestTable->at(kDailyUpgrade)->count = kTop - 3;
    OwnHorse(2);
    ASSERT_TRUE(ParkPurchases::Buy({Purchase::Kind::Animal, kHorse}, 1000));
    EXPECT_EQ(QuestCount(kDailyUpgrade), kTop);
}

}  // namespace
