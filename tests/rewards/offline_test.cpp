#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "platform/engine/Clock.h"
#include "platform/savefile/SaveFile.h"
#include "player/SaveLoadController.h"
#include "rewards/FirstSessionWorld.h"

namespace {

using namespace firstsession;

// A park without animals earns 50 gold a minute, so its takings away are 5 gold a minute, capped.
void LeftAgo(FirstSessionWorld& w, int64_t away, bool package) {
    // The tests set the leaving time before Start, so the game comes up with the absence already
    // behind it.
    w.Player().offlinetime.SetValue(kNow - away);
    if (package) w.Player().paymentstate.Add(EPaymentType::offline, true);
}

// The takings of `away` without the package, on screen.
void OpenTakings(FirstSessionWorld& w, int64_t away) {
    LeftAgo(w, away, false);
    w.Start();
    FirstSessionWorld::Show(offlineUI::kName);
    w.Frames(1);
}

TEST(OfflineTakings, TheScreenTellsTheWholeTimeAwayAndPaysTheCappedAmountOnce) {
    struct Case {
        int64_t away;
        bool package;
        const char* time;
        double paid;
    };
    const std::vector<Case> cases{
        {30 * kMinute, false, "00:30:00", 150},
        {3 * kHour, false, "03:00:00", 600},
        {3 * kHour, true, "03:00:00", 900},
        {11 * kHour, true, "11:00:00", 3'000},
        {26 * kHour, false, "1d 02:00:00", 600},
        {26 * kHour, true, "1d 02:00:00", 3'000},
        {3 * kDay + 5 * kSecond, false, "3d 00:00:05", 600},
        {0, false, "00:00:00", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        FirstSessionWorld w;
        LeftAgo(w, c.away, c.package);
        w.Start();
        FirstSessionWorld::Show(offlineUI::kName);
        w.Frames(1);
        const std::string amount = ExtensionMethods::ToCurrencyString(c.paid);
        EXPECT_EQ(w.offline->offlinegold->text, "You were away for " + std::string(c.time) + ". Your park earned " +
                                                    amount + " gold!\nCounted for up to " +
                                                    (c.package ? "10" : "2") + " hours away.");
        EXPECT_EQ(w.offline->watchADBtnText->text, "Get x2") << "the buttons' words come from the translations";
        EXPECT_EQ(w.offline->diamondBtnText->text, "30 diamonds: get x3");
        EXPECT_EQ(w.offline->nonpaymentTr->activeSelf(), !c.package);
        EXPECT_EQ(w.offline->paymentTr->activeSelf(), c.package);
        w.offline->closeBtn->Click();
        w.offline->closeBtn->Click();
        EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 500 + c.paid);
        EXPECT_FALSE(w.IsShown(offlineUI::kName));
    }
}

// Collecting starts the count again and reaches storage with the gold before the press returns, so a crash
// a moment later cannot offer the same hours again; a clock set back keeps the later leaving time.
TEST(OfflineTakings, CollectingRestartsTheCountAndIsOnDiskAtOnce) {
    struct Case {
        const char* what;
        int64_t leftAt;
        int64_t leftAtAfter;
        double gold;
    };
    for (const Case& c : {Case{"six hours away", kNow - 6 * kHour, kNow, 1'100},
                          Case{"a clock set back", kNow + 2 * kHour, kNow + 2 * kHour, 500}}) {
        SCOPED_TRACE(c.what);
        FirstSessionWorld w;
        w.Player().offlinetime.SetValue(c.leftAt);
        auto& saves = Singleton<SaveLoadController>::Instance();
        saves.HoldLeavingTime();  // as loading the record does
        w.Start();
        FirstSessionWorld::Show(offlineUI::kName);
        w.offline->closeBtn->Click();
        EXPECT_FALSE(saves.LeavingTimeHeld());
        const platform::SaveFile stored(saves.file().Path());
        EXPECT_EQ(stored.Load<int64_t>("offlinetime"), c.leftAtAfter);
        EXPECT_EQ(stored.Load<double>("gold").value_or(500.0), c.gold) << "a new park holds 500 without a write";
    }
}

TEST(OfflineTakings, AnAdPaysTwiceAndThirtyDiamondsPayThreeTimes) {
    {
        FirstSessionWorld w;
        LeftAgo(w, kHour, false);
        w.Start();
        FirstSessionWorld::Show(offlineUI::kName);
        w.offline->watchADBtn->Click();
        w.Frames(2);
        // One hour is 60 * 5 = 300 gold, which the ad doubles, so the player ends with 1,100.
        EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 500 + 2 * 300);
        EXPECT_FALSE(w.IsShown(offlineUI::kName));
        EXPECT_NE(std::find(w.events.begin(), w.events.end(), "reward_offline"), w.events.end());
    }
    {
        FirstSessionWorld w;
        LeftAgo(w, kHour, false);
        // Exactly the price, which shows that 30 is enough and leaves 0.
        w.Player().diamond.SetValue(30);
        w.Start();
        FirstSessionWorld::Show(offlineUI::kName);
        w.offline->diamondBtn->Click();
        // No frame runs after the click: diamonds are taken and gold is paid within it.
        EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 500 + 3 * 300);
        EXPECT_EQ(w.Player().diamond.Value(), 0);
        EXPECT_FALSE(w.IsShown(offlineUI::kName));
    }
}

TEST(OfflineTakings, TooFewDiamondsOrNoAdChangeNothingAndTheScreenStays) {
    FirstSessionWorld w(AdOptions(Ending::FailToLoad));
    LeftAgo(w, kHour, false);
    // One below the price, the closest amount that must still be refused.
    w.Player().diamond.SetValue(29);
    w.Start();
    FirstSessionWorld::Show(offlineUI::kName);
    w.offline->diamondBtn->Click();
    w.offline->watchADBtn->Click();
    w.Frames(3);
    EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 500);
    EXPECT_EQ(w.Player().diamond.Value(), 29);
    EXPECT_TRUE(w.IsShown(offlineUI::kName));
    EXPECT_TRUE(w.IsShown("MessageBox_OK")) << "the shortage is told";
    // Neither failed attempt has used up the takings, so the plain collection still pays its 300.
    w.offline->closeBtn->Click();
    EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 800);
}

// A reward that arrives after the plain collection pays nothing more.
TEST(OfflineTakings, TheAdsRewardAfterThePlainCollectionPaysNothingMore) {
    FirstSessionWorld w(AdOptions(Ending::Countdown, 2.0));
    LeftAgo(w, kHour, false);
    w.Start();
    FirstSessionWorld::Show(offlineUI::kName);
    w.offline->watchADBtn->Click();
    // Two frames let the ad begin; its two-second countdown is still running when the screen is
    // closed.
    w.Frames(2);
    w.offline->closeBtn->Click();
    // Waits past the end of the countdown, so the reward has had its chance to arrive.
    w.Seconds(3.0);
    EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 800);
}

TEST(OfflineTakings, AClockSetBackBeforeTheLeavingTimeCountsNothingAndSaysSo) {
    FirstSessionWorld w;
    w.Player().offlinetime.SetValue(kNow + 2 * kHour);
    // Enough diamonds for the triple payment, so an unchanged count comes from the button being
    // off and not from a shortage.
    w.Player().diamond.SetValue(30);
    w.Start();
    FirstSessionWorld::Show(offlineUI::kName);
    EXPECT_EQ(offlineUI::Reward(), 0.0);
    EXPECT_EQ(w.offline->offlinegold->text, "Your clock reads earlier than the time you left.");
    EXPECT_FALSE(w.offline->watchADBtn->gameObject().activeSelf());
    EXPECT_FALSE(w.offline->diamondBtn->gameObject().activeSelf());
    w.offline->diamondBtn->Click();  // switched off: goes nowhere
    // Closing still works with nothing to collect: it pays 0 and takes the screen away.
    w.offline->closeBtn->Click();
    EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 500);
    EXPECT_EQ(w.Player().diamond.Value(), 30);
    EXPECT_FALSE(w.IsShown(offlineUI::kName));
}

// The package handed over while the screen is up raises the cap at once; the amount is counted when paid.
TEST(OfflineTakings, ThePackageHandedOverRedrawsTheScreenAndRaisesTheCap) {
    FirstSessionWorld w;
    OpenTakings(w, 5 * kHour);
    EXPECT_NE(w.offline->offlinegold->text.find(" 600 gold"), std::string::npos) << w.offline->offlinegold->text;
    w.offline->upgradeBtn->Click();
    ASSERT_TRUE(w.detail->shop.Value());
    EXPECT_EQ(w.detail->shop.Value()->limitkey, static_cast<int32_t>(EPaymentType::offline));
    w.Player().paymentstate.Add(EPaymentType::offline, true);
    EXPECT_NE(w.offline->offlinegold->text.find(" 1,500 gold"), std::string::npos) << w.offline->offlinegold->text;
    EXPECT_FALSE(w.offline->nonpaymentTr->activeSelf());
    EXPECT_TRUE(w.offline->paymentTr->activeSelf());
    w.offline->closeBtn->Click();
    EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 2'000);
}

// The collect pays what the takings are when pressed, so the figure shown grows while the screen is open.
TEST(OfflineTakings, TheFigureGrowsWhileTheScreenIsOpenAndTheCollectPaysWhatItShows) {
    FirstSessionWorld w;
    OpenTakings(w, 30 * kMinute);
    EXPECT_NE(w.offline->offlinegold->text.find(" 150 gold"), std::string::npos) << w.offline->offlinegold->text;
    platform::Clock::Advance(2 * kMinute);
    w.Seconds(1.5);  // the figure is redrawn every second
    const std::string shown = w.offline->offlinegold->text;
    EXPECT_NE(shown.find(" 160 gold"), std::string::npos) << shown;
    EXPECT_NE(shown.find("00:32:00"), std::string::npos) << shown;
    w.offline->closeBtn->Click();
    EXPECT_NEAR(w.Player().gold.Value(), 500 + 160, 0.5) << "the collect pays what the screen showed";
}

}  // namespace
