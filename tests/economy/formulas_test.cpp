/*
 * Compares the economy formulas with worked numbers, one named case for each. A case holds a
 * function that prepares a fresh EconomyWorld, calls one formula and returns its result as a
 * double, which must equal the expected value exactly. The small helpers set up the states that
 * many cases share. A second suite checks the text that describes a diamond upgrade. The formulas
 * read the shared record and tables, so a case must finish its changes before it calls one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"
#include "tests/economy/EconomyWorld.h"

namespace {

using Doc = GameDocument;
using World = EconomyWorld;

// Every worked number of the economy, exactly: a formula is evaluated in the precision it is stated in,
// so a result off in its last bit is a fault.
struct FormulaCase {
    // Serves as the GoogleTest name of the case, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    std::string name;
    // Results that are float or int32 widen to double without loss, so one signature serves all
    // the formulas and the comparison stays exact.
    std::function<double(World&)> compute;
    // Where a formula works in single precision the number is written as float arithmetic, such as
    // 60.0f / 13.0f. Written in double, it would differ in the last bits and fail.
    double expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FormulaCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const FormulaCase& formulaCase, std::ostream* out) {
    *out << formulaCase.name;
}

// Earnings grow with the square of the level: base 100 gives 100 x (1 + 100 / 100) = 200 at level
// 10 and 100 x (1 + 625 / 100) = 725 at level 25.
double PerGold(World& world, int32_t initcost, int32_t level) {
    return ItemFormulas::GetPerGold(*world.AddAnimal(initcost, level));
}

// A step is a tenth of the base price in whole numbers. Base 100 at level 10 costs 100 + 10 x 10 =
// 200, while level 1 still costs the plain 100. For base 7 the step is 7 / 10 = 0, so the price
// stays 7 even at level 9.
double UpgradeCost(World& world, int32_t initcost, int32_t level) {
    return ItemFormulas::GetUpgradeCost(*world.AddAnimal(initcost, level));
}

double BillingTime(World& world, int32_t level) {
    world.SetLanes({level, 0, 0, 0});
    return Doc::GetBillingTime(1);
}

// The ticket is a quarter of the income per minute divided by a billing time. For a new player
// that is 50 / 5 x 0.25 = 2.5.
double TicketWithLanes(World& world, std::initializer_list<int32_t> levels) {
    world.SetLanes(levels);
    return Doc::GetTicketCost();
}

// Needs no world argument, because the player record is reached through a static accessor. The
// fixture's world must still be alive, as it pins the clock that the end is compared with.
double TicketWithDoubleGoldEnd(int64_t end) {
    World::Player().doublegoldtime.SetValue(end);
    return Doc::GetTicketCost();
}

// A negative time away puts the moment of leaving in the future, as when the clock was set back,
// and the reward is then 0. With an income of 50, half an hour gives 5 x 30 = 150. Eleven hours
// with the package stop at 600 minutes and give 3,000.
double OfflineAfter(World& world, int64_t away, bool ownsPackage) {
    if (ownsPackage) world.Own(EPaymentType::offline);
    World::Player().offlinetime.SetValue(World::kNow - away);
    return Doc::GetOfflineRewardCount();
}

// GoogleTest builds a new fixture for each case, so the changes one case makes to the world do not
// reach the next.
class Formula : public ::testing::TestWithParam<FormulaCase> {
protected:
    World world;
};

TEST_P(Formula, GivesItsWorkedNumber) {
    // Compares for equality and not within a tolerance, so reordering the operations of a formula
    // or changing its precision can fail a case.
    EXPECT_EQ(GetParam().compute(world), GetParam().expected);
}

// Opening a lane costs ten times more for each number from 1 to 4, and lane 5 falls back to
// 15,000. The bus size prices follow 50,000 x level^2 - 140,000 x level + 90,050, so level 3 costs
// 120,050. The frequency prices match 40 x level^6.5, which is 327,680 at level 4. A field shop
// takes 180 in an hour and stops at 360 after two, and a first argument of 50 adds half of that
// again.
INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, Formula,
    ::testing::Values(
        // An animal earns initcost x (1 + level^2 / 100) per minute.
        FormulaCase{"PerGoldLevel1", [](World& w) { return PerGold(w, 100, 1); }, 101},
        FormulaCase{"PerGoldLevel10", [](World& w) { return PerGold(w, 100, 10); }, 200},
        FormulaCase{"PerGoldLevel25", [](World& w) { return PerGold(w, 100, 25); }, 725},
        FormulaCase{"NoAnimalEarns50", [](World&) { return Doc::GetGoldPerMinute(); }, 50},
        FormulaCase{"AnimalsAddUpAndGoodsDoNot",
                    [](World& w) {
                        w.AddAnimal(100, 1);
                        // This item has no zoo row, yet the income must not throw for it, so the
                        // type is what leaves it out. It stands between two animals to show that
                        // the sum goes on after it: 101 + 200 + 50 = 351.
                        w.AddItem(EItemType::Goods);
                        w.AddAnimal(100, 10);
                        return Doc::GetGoldPerMinute();
                    },
                    101 + 200 + 50},
        // Visitors per minute, ties to even at 14.5 and 23.5.
        FormulaCase{"ServesLevel0", [](World&) { return Doc::GetCashierTime(0); }, 12},
        FormulaCase{"ServesLevel3", [](World&) { return Doc::GetCashierTime(3); }, 12},
        FormulaCase{"ServesLevel4", [](World&) { return Doc::GetCashierTime(4); }, 13},
        FormulaCase{"ServesLevel9", [](World&) { return Doc::GetCashierTime(9); }, 13},
        FormulaCase{"ServesLevel10", [](World&) { return Doc::GetCashierTime(10); }, 14},
        FormulaCase{"ServesLevel15", [](World&) { return Doc::GetCashierTime(15); }, 14},
        FormulaCase{"ServesLevel16", [](World&) { return Doc::GetCashierTime(16); }, 15},
        FormulaCase{"ServesLevel20", [](World&) { return Doc::GetCashierTime(20); }, 15},
        FormulaCase{"ServesLevel65", [](World&) { return Doc::GetCashierTime(65); }, 24},
        FormulaCase{"BillsLevel0", [](World& w) { return BillingTime(w, 0); }, 5},
        FormulaCase{"BillsLevel3", [](World& w) { return BillingTime(w, 3); }, 5},
        FormulaCase{"BillsLevel4", [](World& w) { return BillingTime(w, 4); }, 60.0f / 13.0f},
        FormulaCase{"BillsLevel9", [](World& w) { return BillingTime(w, 9); }, 60.0f / 13.0f},
        FormulaCase{"BillsLevel10", [](World& w) { return BillingTime(w, 10); }, 60.0f / 14.0f},
        FormulaCase{"BillsLevel15", [](World& w) { return BillingTime(w, 15); }, 60.0f / 14.0f},
        // Lane prices: opening by lane number, raising by level.
        FormulaCase{"OpenLane1", [](World&) { return Doc::GetCashierCost(1, 0); }, 15'000},
        FormulaCase{"OpenLane2", [](World&) { return Doc::GetCashierCost(2, 0); }, 150'000},
        FormulaCase{"OpenLane3", [](World&) { return Doc::GetCashierCost(3, 0); }, 1'500'000},
        FormulaCase{"OpenLane4", [](World&) { return Doc::GetCashierCost(4, 0); }, 15'000'000},
        FormulaCase{"OpenLane5", [](World&) { return Doc::GetCashierCost(5, 0); }, 15'000},
        FormulaCase{"RaiseLaneFrom1", [](World&) { return Doc::GetCashierCost(3, 1); }, 51},
        FormulaCase{"RaiseLaneFrom2", [](World&) { return Doc::GetCashierCost(1, 2); }, 150},
        FormulaCase{"RaiseLaneFrom3", [](World&) { return Doc::GetCashierCost(1, 3); }, 443},
        FormulaCase{"RaiseLaneFrom4", [](World&) { return Doc::GetCashierCost(1, 4); }, 1'313},
        FormulaCase{"RaiseLaneFrom5", [](World&) { return Doc::GetCashierCost(1, 5); }, 3'892},
        FormulaCase{"RaiseLaneFrom10", [](World&) { return Doc::GetCashierCost(1, 10); }, 890'871},
        // Buses.
        FormulaCase{"VisitorsLevel1", [](World&) { return Doc::MakeHumanNumber(1); }, 1},
        FormulaCase{"VisitorsLevel2", [](World&) { return Doc::MakeHumanNumber(2); }, 5},
        FormulaCase{"VisitorsLevel13", [](World&) { return Doc::MakeHumanNumber(13); }, 49},
        FormulaCase{"BusSizeFrom1", [](World&) { return Doc::BusArrivedSizeCost(1); }, 50},
        FormulaCase{"BusSizeFrom2", [](World&) { return Doc::BusArrivedSizeCost(2); }, 10'050},
        FormulaCase{"BusSizeFrom3", [](World&) { return Doc::BusArrivedSizeCost(3); }, 120'050},
        FormulaCase{"BusSizeFrom12", [](World&) { return Doc::BusArrivedSizeCost(12); }, 5'610'050},
        FormulaCase{"BusFrequencyFrom1", [](World&) { return Doc::BusFrequencyCost(1); }, 40},
        FormulaCase{"BusFrequencyFrom2", [](World&) { return Doc::BusFrequencyCost(2); }, 3'620},
        FormulaCase{"BusFrequencyFrom3", [](World&) { return Doc::BusFrequencyCost(3); }, 50'507},
        FormulaCase{"BusFrequencyFrom4", [](World&) { return Doc::BusFrequencyCost(4); }, 327'680},
        // Tickets: a quarter of the income per billing time of the lowest-level lane.
        FormulaCase{"TicketNewPlayer", [](World&) { return Doc::GetTicketCost(); }, 2.5},
        FormulaCase{"TicketLowestLaneFirst",
                    [](World& w) {
                        // Lane 1 is the lowest, at level 1, which still serves 12 visitors a
                        // minute, so the price equals a new player's.
                        return TicketWithLanes(w, {1, 3, 3, 3});
                    },
                    2.5},
        FormulaCase{"TicketLowestLaneThird",
                    [](World& w) {
                        // The same lowest level in third place must give the same price, so the
                        // search cannot stop at lane 1.
                        return TicketWithLanes(w, {4, 4, 1, 4});
                    },
                    2.5},
        FormulaCase{"TicketAllLanesRaised",
                    [](World& w) {
                        // The lowest level is 4, held by lanes 2 and 4, so the billing time is 60
                        // / 13 and the ticket costs about 2.71. Which of the two lanes is found
                        // makes no difference.
                        return TicketWithLanes(w, {10, 4, 16, 4});
                    },
                    50 / double{60.0f / 13.0f} * 0.25},
        FormulaCase{"TicketWithAnimal",
                    [](World& w) {
                        // The animal earns 200, which makes the income 250 and the ticket 250 / 5
                        // x 0.25 = 12.5.
                        w.AddAnimal(100, 10);
                        return Doc::GetTicketCost();
                    },
                    12.5},
        FormulaCase{"TicketUpgrade",
                    [](World& w) {
                        // Each level adds one percent, so level 10 raises 2.5 to about 2.75. The
                        // percentage is formed in float and then widened, as the expected value
                        // spells out.
                        w.SetUpgradeLevel(DiamondUpgradeFormulas::kTicketKey, 10);
                        return Doc::GetTicketCost();
                    },
                    2.5 + 2.5 * double{10 * 0.01f}},
        // Double gold lasts up to and including its end.
        FormulaCase{"TicketDoubleGoldAhead", [](World&) { return TicketWithDoubleGoldEnd(World::kNow + 1); },
                    5},
        FormulaCase{"TicketDoubleGoldEndsNow", [](World&) { return TicketWithDoubleGoldEnd(World::kNow); },
                    5},
        FormulaCase{"TicketDoubleGoldOver", [](World&) { return TicketWithDoubleGoldEnd(World::kNow - 1); },
                    2.5},
        FormulaCase{"TicketDoubleGoldNever", [](World&) { return TicketWithDoubleGoldEnd(0); }, 2.5},
        // Offline: a tenth of the income per minute, capped at 120 minutes, 600 with the package.
        FormulaCase{"OfflineHalfHour", [](World& w) { return OfflineAfter(w, 30 * World::kMinute, false); },
                    150},
        FormulaCase{"Offline3Hours", [](World& w) { return OfflineAfter(w, 3 * World::kHour, false); }, 600},
        FormulaCase{"Offline3HoursPackage", [](World& w) { return OfflineAfter(w, 3 * World::kHour, true); },
                    900},
        FormulaCase{"Offline11HoursPackage",
                    [](World& w) { return OfflineAfter(w, 11 * World::kHour, true); }, 3'000},
        FormulaCase{"OfflineSecondsCount", [](World& w) { return OfflineAfter(w, 90'000, false); }, 7.5},
        FormulaCase{"OfflineNeverLeft",
                    [](World&) {
                        // A leaving time of 0 is not a special case in the result: the time away
                        // is then enormous and the cap of 120 minutes gives 5 x 120 = 600.
                        World::Player().offlinetime.SetValue(0);
                        return Doc::GetOfflineRewardCount();
                    },
                    600},
        FormulaCase{"OfflineClockSetBack", [](World& w) { return OfflineAfter(w, -World::kHour, false); }, 0},
        FormulaCase{"OfflineClockSetBackPackage",
                    [](World& w) { return OfflineAfter(w, -World::kHour, true); }, 0},
        FormulaCase{"OfflineLeftThisMoment", [](World& w) { return OfflineAfter(w, 0, false); }, 0},
        // Field shops: takings stop growing after two hours.
        FormulaCase{"ShopHour", [](World&) { return Doc::GetShopGold(0, 3'600); }, 180},
        FormulaCase{"ShopTwoHours", [](World&) { return Doc::GetShopGold(0, 7'200); }, 360},
        FormulaCase{"ShopPastTwoHours", [](World&) { return Doc::GetShopGold(0, 10'000); }, 360},
        FormulaCase{"ShopUpgrade", [](World&) { return Doc::GetShopGold(50, 7'200); }, 360 + 360 * 50 * 0.01},
        // Animal upgrades: integer steps, then the discount in single precision.
        FormulaCase{"UpgradeLevel0", [](World& w) { return UpgradeCost(w, 100, 0); }, 100},
        FormulaCase{"UpgradeLevel1", [](World& w) { return UpgradeCost(w, 100, 1); }, 100},
        FormulaCase{"UpgradeLevel2", [](World& w) { return UpgradeCost(w, 100, 2); }, 120},
        FormulaCase{"UpgradeLevel10", [](World& w) { return UpgradeCost(w, 100, 10); }, 200},
        FormulaCase{"UpgradeCheapAnimalLevel1", [](World& w) { return UpgradeCost(w, 7, 1); }, 7},
        FormulaCase{"UpgradeCheapAnimalLevel9", [](World& w) { return UpgradeCost(w, 7, 9); }, 7},
        FormulaCase{"UpgradeDiscount",
                    [](World& w) {
                        // Level 20 takes 20 percent off the 200 that level 10 costs, leaving about
                        // 160. The expected value keeps the order of the float operations, since
                        // the last bit depends on it.
                        w.SetUpgradeLevel(DiamondUpgradeFormulas::kDiscountKey, 20);
                        return UpgradeCost(w, 100, 10);
                    },
                    200 - 20 * 0.01f * 200},
        // Diamond upgrades.
        FormulaCase{"DiamondPriceUnbought",
                    [](World& w) { return DiamondUpgradeFormulas::GetUpgradeCost(w.Upgrade(3)); }, 15},
        FormulaCase{"DiamondPriceLevel3",
                    [](World& w) {
                        // The price is the base times level + 1. Upgrade 3 has base 15, so it
                        // costs 15 unbought and 15 x 4 = 60 at level 3.
                        w.SetUpgradeLevel(3, 3);
                        return DiamondUpgradeFormulas::GetUpgradeCost(w.Upgrade(3));
                    },
                    60},
        FormulaCase{"StatLevel20",
                    [](World& w) {
                        // The stat is one hundredth for each level, so level 20 gives 0.2 as a
                        // fraction, not 20 as a percentage.
                        w.SetUpgradeLevel(1, 20);
                        return DiamondUpgradeFormulas::GetStat(w.Upgrade(1));
                    },
                    20 * 0.01f},
        FormulaCase{"StatNextLevel",
                    [](World& w) {
                        w.SetUpgradeLevel(5, 20);
                        // The second argument asks for the stat one level higher, hence 21
                        // hundredths at level 20. The level stored in the row is not what the
                        // expected value uses.
                        return DiamondUpgradeFormulas::GetStat(w.Upgrade(5), true);
                    },
                    21 * 0.01f},
        FormulaCase{"StatConstantUpgrade",
                    [](World& w) {
                        // Upgrade 2 has a fixed stat of 10. Neither the level of 7 nor the request
                        // for the next level may change it.
                        w.SetUpgradeLevel(2, 7);
                        return DiamondUpgradeFormulas::GetStat(w.Upgrade(2), true);
                    },
                    10},
        FormulaCase{"StatFieldShopUpgrade",
                    [](World& w) {
                        // Upgrade 6 belongs to a field shop and has no stat here, so the result is
                        // 0 even though its level is 7.
                        w.SetUpgradeLevel(6, 7);
                        return DiamondUpgradeFormulas::GetStat(w.Upgrade(6));
                    },
                    0}),
    [](const ::testing::TestParamInfo<FormulaCase>& testCase) { return testCase.param.name; });

struct DescriptionCase {
    int32_t key;
    int32_t level;
    // Passed in by the caller and not worked out from the level. When it is true the text is "MAX"
    // for upgrade 6 too, which otherwise has an empty description.
    bool ismax;
    std::string line;
};

class UpgradeDescription : public ::testing::TestWithParam<DescriptionCase> {
protected:
    World world;
};

TEST_P(UpgradeDescription, ReadsAsTheUpgradeScreenShowsIt) {
    const auto& line = GetParam();
    // The level has to be set first, because the world starts with the upgrades unbought and the
    // text is made from the stored level and the one after it.
    world.SetUpgradeLevel(line.key, line.level);
    EXPECT_EQ(DiamondUpgradeFormulas::GetDesc(world.Upgrade(line.key), line.ismax), line.line);
}

// The text shows the stat now and at the next level, each times 100. Level 3 of upgrade 4 reads
// "3% -> 4%", while the fixed stat of upgrade 2 reads "1000% -> 1000%" at any level tried here.
// Upgrade 6 has no percentage to show, so its line is empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, UpgradeDescription,
    ::testing::Values(DescriptionCase{4, 3, false, "3% -> 4%"}, DescriptionCase{1, 0, false, "0% -> 1%"},
                      DescriptionCase{5, 19, false, "19% -> 20%"}, DescriptionCase{5, 20, true, "MAX"},
                      DescriptionCase{6, 20, true, "MAX"}, DescriptionCase{2, 0, false, "1000% -> 1000%"},
                      DescriptionCase{2, 13, false, "1000% -> 1000%"}, DescriptionCase{6, 4, false, ""},
                      // 10 x 0.01 in single precision is a hair below 0.1, and seven digits show it.
                      DescriptionCase{3, 10, false, "9.999999% -> 11%"}));

}  // namespace
