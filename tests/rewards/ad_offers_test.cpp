/*
 * Checks the extra-visitors and fast-pay offers and the package buttons: what a press leaves in
 * the player's record, the park's bus count and the HUD. A RewardWorld supplies the built screens,
 * ads that end as asked and a clock tied to game time. A test opens a screen, clicks, gives an
 * ad's result a few frames to arrive and then reads the state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "economy/GameDocument.h"
#include "rewards/RewardWorld.h"
#include "simulation/ParkStats.h"

namespace {

using rewardtest::Ending;
using rewardtest::RewardWorld;

User& Player() { return RewardWorld::Player(); }

TEST(ExtraVisitors, TheOfferGrowsWithTheBestLane) {
    struct Case {
        int topLane;
        int fewest;
    };
    // The cases fit three visitors per point of the best lane with a floor of 20: 6 would give 18
    // and stays at 20, 7 gives 21 and 10 gives 30.
    for (const Case c : {Case{1, 20}, Case{6, 20}, Case{7, 21}, Case{10, 30}}) {
        SCOPED_TRACE(c.topLane);
        RewardWorld world;
        world.economy.SetLanes({1, c.topLane, 0, 0});
        // The offer is random over ten values, so the screen is reopened twenty times to sample
        // the range.
        for (int opening = 0; opening < 20; ++opening) {
            world.Open(ADArrivedUI::kName);
            const int offered = world.screens.adarrived->randomarrived;
            EXPECT_GE(offered, c.fewest);
            EXPECT_LE(offered, c.fewest + 9);
            world.Back();
        }
    }
}

TEST(ExtraVisitors, AnAdSendsTheOfferedBusOnceAndTheScreenClosesWithItsSideButton) {
    RewardWorld world;
    // The main screen enters the history first, so the count of 1 at the end means the offer's
    // entry went and this one stayed.
    world.Open(mainUI::kName);
    world.hud->arrivedBtn->gameObject().SetActive(true);
    world.Open(ADArrivedUI::kName);
    ADArrivedUI& screen = *world.screens.adarrived;
    EXPECT_TRUE(screen.adsTr->activeSelf());
    EXPECT_FALSE(screen.noadsTr->activeSelf());
    const int64_t buses = ParkStats::Current().buses;
    screen.watchAdBtn->Click();
    world.Frames(3);
    // The world's ads have no refill delay, so this press tests that the offer is spent, not that
    // an ad is lacking.
    screen.watchAdBtn->Click();
    world.Frames(3);
    EXPECT_EQ(ParkStats::Current().buses, buses + 1);
    EXPECT_FALSE(world.IsShown(ADArrivedUI::kName));
    EXPECT_FALSE(world.hud->arrivedBtn->gameObject().activeSelf());
    EXPECT_EQ(platform::ScreenRegistry::Current().navigationHistoryCount(), 1u);
}

TEST(ExtraVisitors, ThePackageReplacesTheAdAndHandingItOverSwapsThePanelsKeepingTheOffer) {
    RewardWorld world;
    world.Open(ADArrivedUI::kName);
    ADArrivedUI& screen = *world.screens.adarrived;
    const int offered = screen.randomarrived;
    screen.getBtn->Click();
    EXPECT_TRUE(world.IsShown(ADArrivedUI::kName)) << "without the package the plain take button does nothing";
    // The package arrives while the screen is open: the panels must swap in place, without drawing
    // a new offer.
    world.economy.Own(EPaymentType::customer);
    EXPECT_FALSE(screen.adsTr->activeSelf());
    EXPECT_TRUE(screen.noadsTr->activeSelf());
    EXPECT_EQ(screen.randomarrived, offered);
    const int64_t buses = ParkStats::Current().buses;
    screen.getBtn->Click();
    screen.getBtn->Click();
    EXPECT_EQ(ParkStats::Current().buses, buses + 1);
    EXPECT_FALSE(world.IsShown(ADArrivedUI::kName));
}

TEST(ExtraVisitors, ClosingWithoutTakingTheOfferHidesTheSideButton) {
    RewardWorld world;
    // Switched on by hand, or the checks that the buttons are hidden could pass with the screens
    // doing nothing.
    world.hud->arrivedBtn->gameObject().SetActive(true);
    world.hud->billingBtn->gameObject().SetActive(true);
    world.Open(ADArrivedUI::kName);
    world.Back();
    EXPECT_FALSE(world.hud->arrivedBtn->gameObject().activeSelf());
    world.Open(ADBillingUI::kName);
    world.screens.adbilling->transform().Find("closeBtn")->gameObject().GetComponent<platform::Button>()->Click();
    world.Seconds(0.5);
    EXPECT_FALSE(world.IsShown(ADBillingUI::kName));
    EXPECT_FALSE(world.hud->billingBtn->gameObject().activeSelf());
}

TEST(FastPay, AnAdBuysThirtySecondsThatOutlastARestart) {
    RewardWorld world;
    world.Open(ADBillingUI::kName);
    world.screens.adbilling->watchAdBtn->Click();
    world.Frames(3);
    const int64_t bought = world.Now();
    EXPECT_LE(Player().adbillingtime.Value() - bought, ADBillingUI::kPassMilliseconds);
    EXPECT_GT(Player().adbillingtime.Value() - bought, ADBillingUI::kPassMilliseconds - 200);
    EXPECT_TRUE(GameDocument::IsBillingPass());
    EXPECT_FALSE(world.IsShown(ADBillingUI::kName));
    world.Seconds(10.0);
    // Restart() zeroes the expiry in memory before loading, so a pass still running here came from
    // the save file. Game time runs on: 10 s before and 21 s after make 31 s, just past the pass.
    world.Restart();
    EXPECT_TRUE(GameDocument::IsBillingPass());
    world.Seconds(21.0);
    EXPECT_FALSE(GameDocument::IsBillingPass());
}

TEST(FastPay, AClockSetBackShortensThePassToThirtySecondsAndOneMovedAheadEndsIt) {
    RewardWorld world;
    world.Open(ADBillingUI::kName);
    world.screens.adbilling->watchAdBtn->Click();
    world.Frames(3);
    // An hour back would leave about 3,630 s on the pass. The jump reaches the pinned clock at the
    // next engine step, so time has to run before the cut to 30 s can show.
    world.jump = -3'600'000;
    world.Seconds(1.5);
    EXPECT_LE(Player().adbillingtime.Value() - world.Now(), ADBillingUI::kPassMilliseconds);
    world.Seconds(31.0);
    EXPECT_FALSE(GameDocument::IsBillingPass());

    world.Open(ADBillingUI::kName);
    world.screens.adbilling->watchAdBtn->Click();
    world.Frames(3);
    world.jump += 86'400'000;
    world.Frames(1);
    EXPECT_FALSE(GameDocument::IsBillingPass());
}

TEST(FastPay, AnAdWithoutARewardBuysNothingAndTheScreenStays) {
    RewardWorld world(Ending::ClosedEarly);
    world.Open(ADBillingUI::kName);
    world.screens.adbilling->watchAdBtn->Click();
    world.Seconds(2.0);
    EXPECT_EQ(Player().adbillingtime.Value(), 0);
    EXPECT_TRUE(world.IsShown(ADBillingUI::kName));
}

}  // namespace

namespace {

// The package buttons open the shop's detail dialog on the entry that grants what the screen offers.
TEST(RewardPackages, TheMarketingAndHireButtonsOpenTheirShopEntries) {
    RewardWorld world;
    auto rows = std::make_shared<ShopRows>();
    auto add = [&](int key, int limitkey) {
        auto entry = std::make_shared<ShopTable::Data>();
        entry->key = key;
        entry->limitkey = limitkey;
        rows->insert(key, entry);
        return entry;
    };
    // A row without a limit comes first, so a lookup that ignored limitkey would open the wrong
    // entry.
    add(3, 0);
    const auto marketing = add(4, static_cast<int>(EPaymentType::customer));
    const auto cafeStaff = add(14, static_cast<int>(EPaymentType::cafe));
    // The table is shared by the whole process. The checks below are EXPECTs, which carry on after
    // a failure, so the line that puts the old table back is still reached.
    auto previous = std::exchange(EconomyWorld::Tables().ShopTable, rows);

    world.Open(ADArrivedUI::kName);
    world.screens.adarrived->buyMarketerBtn->Click();
    EXPECT_EQ(world.detail->shop.Value(), marketing);
    world.Back();
    world.Back();

    auto cafe = world.economy.AddItem(EItemType::FieldShop);
    cafe->key = 11;
    cafe->name = "cafe";
    world.screens.fieldshop->SetData(cafe);
    world.Seconds(0.5);
    world.screens.fieldshop->hireBtn->Click();
    EXPECT_EQ(world.detail->shop.Value(), cafeStaff);
    EconomyWorld::Tables().ShopTable = std::move(previous);
}

}  // namespace
