/*
 * Tests the economy rules at their limits: ties between queues, the last moment of a pass, missing
 * table data and levels high enough to leave the 32-bit range. Each fixture holds an EconomyWorld,
 * so a test changes the shared record or table through it and then calls the formulas, which read
 * the same data. Missing content is expected to throw std::out_of_range, and large results are
 * expected to stop at a limit or become infinite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <vector>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"
#include "tests/economy/EconomyWorld.h"

namespace {

using Doc = GameDocument;
using World = EconomyWorld;

// Position i in both lists means lane i + 1, and level 0 marks a closed lane. The chosen value is
// the position, counted from 0, not the lane number.
struct LaneChoiceCase {
    const char* name;
    std::vector<int32_t> levels;
    std::vector<std::size_t> queues;
    std::size_t chosen;
};

class LaneChoice : public ::testing::TestWithParam<LaneChoiceCase> {
protected:
    World world;
};

TEST_P(LaneChoice, SendsTheVisitorToTheShortestOpenQueue) {
    const auto& choice = GetParam();
    World::Player().billingkeypairs.Clear();
    // Lanes are added by hand because SetLanes takes an initializer list and the levels here come
    // from a vector.
    for (std::size_t i = 0; i < choice.levels.size(); ++i) {
        World::Player().billingkeypairs.Add(static_cast<int32_t>(i + 1), choice.levels[i]);
    }
    EXPECT_EQ(Doc::GetMinBillingPointIndex(choice.queues), choice.chosen);
}

// The expected choices fit one rule: begin with the first lane and move on only to an open lane
// with a strictly shorter queue. That is why a tie keeps the lower number, and why a closed lane 1
// is kept on equal queues but left when {3, 1, 2, 1} offers a shorter one.
INSTANTIATE_TEST_SUITE_P(
    Queues, LaneChoice,
    ::testing::Values(LaneChoiceCase{"AllEqualGoesToLane1", {1, 1, 1, 1}, {2, 2, 2, 2}, 0},
                      LaneChoiceCase{"TieGoesToTheLowerNumber", {1, 1, 1, 1}, {3, 1, 1, 2}, 1},
                      LaneChoiceCase{"ShortestLast", {1, 2, 3, 1}, {4, 3, 2, 1}, 3},
                      LaneChoiceCase{"ClosedLaneNeverChosen", {1, 0, 0, 0}, {5, 0, 0, 0}, 0},
                      LaneChoiceCase{"ClosedLaneSkipped", {1, 1, 0, 1}, {4, 3, 0, 2}, 3},
                      LaneChoiceCase{"ClosedLane1KeptOnEqualQueues", {0, 1, 1, 1}, {0, 0, 0, 0}, 0},
                      LaneChoiceCase{"ClosedLane1LeftForAShorterQueue", {0, 1, 1, 1}, {3, 1, 2, 1}, 1},
                      LaneChoiceCase{"OneLane", {1}, {9}, 0}),
    [](const ::testing::TestParamInfo<LaneChoiceCase>& testCase) { return testCase.param.name; });

struct BillingPassCase {
    const char* name;
    int64_t end;
    bool running;
};

class BillingPass : public ::testing::TestWithParam<BillingPassCase> {
protected:
    World world;
};

// The end itself no longer counts: at kNow the pass is over, and one millisecond more keeps it
// running. An end of 0 means there is no pass.
TEST_P(BillingPass, RunsOnlyWhileItsEndIsAhead) {
    World::Player().adbillingtime.SetValue(GetParam().end);
    EXPECT_EQ(Doc::IsBillingPass(), GetParam().running);
}

INSTANTIATE_TEST_SUITE_P(Ends, BillingPass,
                         ::testing::Values(BillingPassCase{"ThirtySecondsAhead", World::kNow + 30'000, true},
                                           BillingPassCase{"OneMillisecondAhead", World::kNow + 1, true},
                                           BillingPassCase{"EndsNow", World::kNow, false},
                                           BillingPassCase{"Over", World::kNow - 1, false},
                                           BillingPassCase{"Never", 0, false}),
                         [](const ::testing::TestParamInfo<BillingPassCase>& testCase) {
                             return testCase.param.name;
                         });

class ContentErrors : public ::testing::Test {
protected:
    World world;
};

TEST_F(ContentErrors, AMissingLaneNumberStopsTheLaneRules) {
    EXPECT_THROW(Doc::GetBillingTime(5), std::out_of_range);
    // The fifth queue is the shortest, so the rule has to look up lane 5, which the starting lanes
    // do not have.
    const std::vector<std::size_t> fiveQueues{3, 3, 3, 3, 1};
    EXPECT_THROW(Doc::GetMinBillingPointIndex(fiveQueues), std::out_of_range);
    EXPECT_THROW(Doc::GetMinBillingPointIndex({}), std::out_of_range);
    // With no lanes there is no lowest level to take a billing time from, so the ticket price must
    // throw too.
    world.SetLanes({});
    EXPECT_THROW(Doc::GetTicketCost(), std::out_of_range);
}

TEST_F(ContentErrors, AMissingDiamondUpgradeStopsThePricesThatReadIt) {
    const auto animal = world.AddAnimal(100, 2);
    world.RemoveUpgrade(DiamondUpgradeFormulas::kTicketKey);
    EXPECT_THROW(Doc::GetTicketCost(), std::out_of_range);
    // The price of an animal does not read the ticket upgrade, so it still works: 100 plus two
    // steps of 10 is 120. Removing the discount upgrade below is what stops it.
    EXPECT_EQ(ItemFormulas::GetUpgradeCost(*animal), 120);
    world.RemoveUpgrade(DiamondUpgradeFormulas::kDiscountKey);
    EXPECT_THROW(ItemFormulas::GetUpgradeCost(*animal), std::out_of_range);
    // A table pointer that is null must give the same exception as a missing row.
    World::Tables().DiamondShopTable.reset();
    EXPECT_THROW(DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kPatienceKey), std::out_of_range);
}

TEST_F(ContentErrors, AnAnimalWithoutItsZooRecordStopsTheIncome) {
    const auto animal = world.AddAnimal(100, 1);
    // One animal of base price 100 at level 1 earns 101, and the park adds 50.
    EXPECT_EQ(Doc::GetGoldPerMinute(), 151);
    // The record shares this object, so the income rule meets the animal without its zoo row on
    // the next call.
    animal->zooTable.reset();
    EXPECT_THROW(Doc::GetGoldPerMinute(), std::out_of_range);
    EXPECT_THROW(ItemFormulas::GetUpgradeCost(*animal), std::out_of_range);
}

// Growth compounds (income rises with the square of an animal's level, its price only linearly), so the
// levels below are within a long game's reach; 32-bit products there would wrap to negative prices.
class LargeLevels : public ::testing::Test {
protected:
    World world;
};

TEST_F(LargeLevels, AnExpensiveAnimalHighUpKeepsARisingPositivePrice) {
    // The price is 10,000,000 plus 5,000 steps of 1,000,000, or 5,010,000,000. The expected value
    // is cast to float because the result is in single precision.
    const auto shark = world.AddAnimal(10'000'000, 5'000);
    EXPECT_EQ(ItemFormulas::GetUpgradeCost(*shark), static_cast<float>(5'010'000'000LL));
    // Two levels catch two forms of wrapping. In 32 bits 3,010,000,000 would become negative, but
    // 5,010,000,000 would come out as 715,032,704, which is positive and merely too low.
    shark->level = 3'000;
    EXPECT_EQ(ItemFormulas::GetUpgradeCost(*shark), static_cast<float>(3'010'000'000LL));
}

TEST_F(LargeLevels, ABigBusKeepsItsQuadraticPrice) {
    // 50,000 x 20,000^2 - 140,000 x 20,000 + 90,050, to single precision.
    EXPECT_NEAR(Doc::BusArrivedSizeCost(20'000), 19'997'200'090'050.0, 19'997'200'090'050.0 * 1e-6);
    // One level apart at this height is about 2 x 10^9, while neighbouring floats there are about
    // 2 x 10^6 apart, so the rise must still be visible.
    EXPECT_GT(Doc::BusArrivedSizeCost(20'000), Doc::BusArrivedSizeCost(19'999));
}

TEST_F(LargeLevels, WholeNumberResultsStopAtTheInt32Limit) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(Doc::MakeHumanNumber(kMax), kMax);
    // Visitors are 4 x level - 3. This is the last level that fits: 4 x 536,870,912 - 3 is two
    // below the limit, and one level more would pass it.
    EXPECT_EQ(Doc::MakeHumanNumber(536'870'912), kMax - 2);
    auto& upgrade = world.Upgrade(DiamondUpgradeFormulas::kWalkSpeedKey);
    // The price is the base times level + 1, here 2^30 x 4 = 2^32, so it must stop at the limit.
    upgrade.initcost = 1 << 30;
    upgrade.level = 3;
    EXPECT_EQ(DiamondUpgradeFormulas::GetUpgradeCost(upgrade), kMax);
    // Asking for the next level adds 1 to the largest int32, so the sum has to be made in a wider
    // type to reach 2,147,483,648.
    upgrade.level = kMax;
    EXPECT_EQ(DiamondUpgradeFormulas::GetStat(upgrade, true), 2147483648.0f * 0.01f);
}

TEST_F(LargeLevels, ALanePricePastTheFloatRangeIsInfiniteNotNegative) {
    // Level 79 is the last finite price. Level 80 passes the range of float, though a double could
    // still hold it, which shows that the price is computed in single precision.
    EXPECT_TRUE(std::isfinite(Doc::GetCashierCost(1, 79)));
    EXPECT_EQ(Doc::GetCashierCost(1, 80), std::numeric_limits<double>::infinity());
}

}  // namespace
