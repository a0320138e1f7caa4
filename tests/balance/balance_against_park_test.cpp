// The balance report's jumps from purchase to purchase against the real park: the same new park played
// frame by frame through the main scene, buying by the same strategy through the same purchase rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/GameScenes.h"
#include "cli/BalancePlayer.h"
#include "economy/GameDocument.h"
#include "economy/ParkPurchases.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "simulation/ParkLayout.h"
#include "simulation/ParkStats.h"
#include "support/ShippedParkScope.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace {

constexpr double kSessionMinutes = 120.0;
// The saver buys the animals first, so the buses keep bringing one visitor each.
constexpr BalanceSettings::Strategy kStrategy = BalanceSettings::Strategy::Saver;
// How far the report may be from the park: its rates are averages over many buses, the park pays in whole
// tickets at whole frames.
constexpr double kGoldTolerance = 0.05;
constexpr double kTimeToleranceMinutes = 2.0;
constexpr double kTimeToleranceShare = 0.05;

struct Bought {
    double minutes;
    Purchase purchase;
    int32_t level;
};

struct BalanceAgainstPark : ::testing::Test {
    testsupport::ShippedParkScope shipped;

    void SetUp() override { shipped.StartAfresh(); }

    static ParkEarnings ShippedPark() {
        return ParkEarnings::FromLayout(ParkLayout::Load(*Singleton<TableManager>::Instance().ZooTable));
    }

    // One session of a new park in the real main scene, buying what the strategy wants as soon as the gold
    // is there. Returns the purchases and leaves the gold in the record.
    std::vector<Bought> PlayRealPark(const ParkEarnings& park) {
        ResetToNewPark();
        platform::Engine engine;
        platform::Clock::Pin(1797931800000);
        RegisterGameScenes(engine.scenes());
        engine.scenes().LoadScene("SceneStart");
        for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame) engine.Step();
        EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
        User& user = Singleton<DataManager>::Instance().USER;
        std::vector<Bought> bought;
        const double start = engine.time().time;
        while (engine.time().time - start < kSessionMinutes * 60.0) {
            engine.Step();
            while (auto next = ChoosePurchase(kStrategy, park)) {
                if (user.gold.Value() < ParkPurchases::Price(*next) || !ParkPurchases::Buy(*next)) break;
                bought.push_back({(engine.time().time - start) / 60.0, *next, ParkPurchases::Level(*next)});
            }
        }
        return bought;
    }
};

TEST_F(BalanceAgainstPark, TheFirstHoursBuyTheSameAtAboutTheSameTimesWithAboutTheSameGold) {
    const ParkEarnings park = ShippedPark();
    BalanceSettings settings;
    settings.days = 1;
    settings.sessionsPerDay = 1;
    settings.sessionMinutes = kSessionMinutes;
    settings.strategy = kStrategy;
    // The report's own saves go elsewhere: the park must start from a new player's record, not the report's.
    testsupport::TempDir reportSaves;
    Singleton<SaveLoadController>::Instance().Open(reportSaves.path());
    const PacingResult report = PlayPacing(settings, park);
    Singleton<SaveLoadController>::Instance().Open(shipped.data());
    const std::vector<Bought> real = PlayRealPark(park);
    const double realGold = Singleton<DataManager>::Instance().USER.gold.Value();

    ASSERT_GE(report.purchases.size(), 3u) << "a new park buys something in its first two hours";
    ASSERT_EQ(real.size(), report.purchases.size());
    for (std::size_t i = 0; i < real.size(); ++i) {
        const PacingRow& row = report.purchases[i];
        SCOPED_TRACE(row.what);
        EXPECT_EQ(real[i].purchase, row.purchase);
        EXPECT_EQ(real[i].level, row.level);
        EXPECT_NEAR(real[i].minutes, row.playedMinutes,
                    std::max(kTimeToleranceMinutes, kTimeToleranceShare * row.playedMinutes));
    }
    EXPECT_NEAR(realGold, report.finalGold, kGoldTolerance * std::max(realGold, report.finalGold));
}

// The greedy report raises an animal by many levels in one moment: each such row costs what the park's single
// purchases of the same levels cost, one after another. Rows of more levels than are summed here are taken
// over as they stand.
TEST_F(BalanceAgainstPark, TheReportsBulkRaisesCostWhatTheSinglePurchasesCost) {
    constexpr int32_t kMostSummed = 20'000;
    BalanceSettings settings;
    settings.days = 2;
    settings.strategy = BalanceSettings::Strategy::Greedy;
    const PacingResult report = PlayPacing(settings, ShippedPark());

    ResetToNewPark();
    User& user = Singleton<DataManager>::Instance().USER;
    user.gold.SetValue(1e300);
    int32_t mostSummed = 0;
    for (const PacingRow& row : report.purchases) {
        SCOPED_TRACE(row.what);
        const int32_t levels = row.level - ParkPurchases::Level(row.purchase);
        ASSERT_GT(levels, 0);
        if (levels > kMostSummed) {
            for (auto& [id, item] : user.useritems)
                if (item->key == row.purchase.target) item->level = row.level;
            continue;
        }
        mostSummed = std::max(mostSummed, levels);
        double singles = 0.0;
        for (int32_t i = 0; i < levels; ++i) {
            singles += ParkPurchases::Price(row.purchase);
            ParkPurchases::Apply(row.purchase);
        }
        EXPECT_NEAR(row.price, singles, 1e-6 * singles);
    }
    EXPECT_GT(mostSummed, 1000) << "a greedy second day raises an animal by thousands of levels at once";
}

// Groups, queues and patience: the visitors the real park bills in half an hour against the report's rate,
// for buses that overfill one lane and buses spread over two. Patience is drawn once per pooled visitor, so
// one park's luck moves the real figure by a few per cent.
struct GroupCase {
    int32_t busSize;
    std::vector<int32_t> lanes;
};

class GroupsAtTheLanes : public BalanceAgainstPark, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupsAtTheLanes, AreBilledAtTheReportsRate) {
    const ParkEarnings park = ShippedPark();
    ResetToNewPark();
    User& user = Singleton<DataManager>::Instance().USER;
    user.visitorsizelevel.SetValue(GetParam().busSize);
    for (std::size_t lane = 0; lane < GetParam().lanes.size(); ++lane)
        user.billingkeypairs.Set(static_cast<int32_t>(lane + 1), GetParam().lanes[lane]);
    const double expected = park.ServedPerMinute();
    platform::Engine engine;
    platform::Clock::Pin(1797931800000);
    RegisterGameScenes(engine.scenes());
    engine.scenes().LoadScene("SceneStart");
    for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame) engine.Step();
    ASSERT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
    engine.Run(120.0);  // the first buses fill the queues
    const int64_t before = ParkStats::Current().visitorsServed;
    constexpr double kMinutes = 30.0;
    engine.Run(kMinutes * 60.0);
    const double served = static_cast<double>(ParkStats::Current().visitorsServed - before) / kMinutes;
    EXPECT_NEAR(served, expected, 0.12 * expected);
}

INSTANTIATE_TEST_SUITE_P(BusesAndLanes, GroupsAtTheLanes,
                         ::testing::Values(GroupCase{2, {1, 0, 0, 0}}, GroupCase{3, {1, 0, 0, 0}},
                                           GroupCase{4, {1, 1, 0, 0}}, GroupCase{6, {2, 1, 1, 0}}));

// The park's earning rate against the formulas' figure: a new park takes one visitor a bus, 2.5 gold each.
TEST_F(BalanceAgainstPark, ANewParkEarnsOneTicketABusWhileTheHudShowsFifty) {
    ResetToNewPark();
    const ParkEarnings park = ShippedPark();
    EXPECT_DOUBLE_EQ(GameDocument::GetGoldPerMinute(), 50.0);
    EXPECT_NEAR(park.ServedPerMinute(), 60.0 / 45.0, 1e-9);
    EXPECT_NEAR(park.EarnedPerMinute(), 2.5 * 60.0 / 45.0, 1e-9);
}

}  // namespace
