#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/GameDocument.h"
#include "economy/GameWorld.h"
#include "economy/PurchaseHints.h"
#include "economy/RecentEarnings.h"
#include "localization/LocalizationScope.h"
#include "platform/engine/GameTime.h"

namespace {

using testsupport::GameWorld;

TEST(PurchaseHints, MissingAndTheWaitAtTheTakings) {
    struct Case {
        const char* what;
        double price;
        double balance;
        double perMinute;
        double missing;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"paid exactly", 150, 150, 0, 0, 0.0},
        {"more than enough", 150, 400, 30, 0, 0.0},
        {"100 short at 50 a minute", 150, 50, 50, 100, 120.0},
        {"a cent short", 10, 9.99, 60, 0.01, 0.01},
        {"short with nothing coming in", 150, 50, 0, 100, std::nullopt},
        {"short with takings that are no number", 150, 50, -1, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(PurchaseHints::Missing(c.price, c.balance), c.missing, 1e-9);
        const auto seconds = PurchaseHints::SecondsUntilAffordable(c.price, c.balance, c.perMinute);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-6);
        }
    }
}

TEST(PurchaseHints, WhatEachUpgradeAddsAMinute) {
    // An animal of base price 100 earns 100 x (1 + L² / 100): 101 at level 1, 104 at 2, 200 at 10, 221 at 11.
    EXPECT_DOUBLE_EQ(PurchaseHints::AnimalGoldGain(100, 1), 3.0);
    EXPECT_DOUBLE_EQ(PurchaseHints::AnimalGoldGain(100, 10), 21.0);
    // A lane serves 12 a minute up to level 3 and 13 from level 4; a closed lane none.
    EXPECT_DOUBLE_EQ(PurchaseHints::LaneVisitorsGain(0), 12.0);
    EXPECT_DOUBLE_EQ(PurchaseHints::LaneVisitorsGain(1), 0.0);
    EXPECT_DOUBLE_EQ(PurchaseHints::LaneVisitorsGain(3), 1.0);
    // Five visitors a bus every 45 seconds; no bus at all for a wait of nothing.
    EXPECT_NEAR(PurchaseHints::BusVisitorsPerMinute(2, 45.0), 6.6667, 1e-4);
    EXPECT_DOUBLE_EQ(PurchaseHints::BusVisitorsPerMinute(2, 0.0), 0.0);
}

TEST(RecentEarnings, TheRateIsWhatTheLanesTookOverTheLastFiveMinutes) {
    RecentEarnings earnings;
    EXPECT_EQ(earnings.PerMinute(100.0), 0.0) << "nothing counted yet";
    earnings.Begin(0.0);
    earnings.Record(10.0, 30.0);
    EXPECT_DOUBLE_EQ(earnings.PerMinute(20.0), 30.0) << "the first minute counts as a whole minute";
    earnings.Record(110.0, 30.0);
    EXPECT_DOUBLE_EQ(earnings.PerMinute(120.0), 30.0) << "60 gold over the two minutes since the start";
    EXPECT_DOUBLE_EQ(earnings.PerMinute(300.0), 12.0) << "60 gold over five minutes";
    EXPECT_DOUBLE_EQ(earnings.PerMinute(400.0), 6.0) << "the takings of second 10 are out of the window";
    EXPECT_DOUBLE_EQ(earnings.PerMinute(500.0), 0.0) << "a park that took nothing for five minutes";
    earnings.Begin(500.0);
    EXPECT_DOUBLE_EQ(earnings.PerMinute(510.0), 0.0) << "a new start forgets the old takings";
}

TEST(ShortageText, TellsWhatIsMissingAndWhenTheLanesWillHaveEarnedIt) {
    LocalizationScope texts({{"English",
                              {{"goods_shortage_msg", "Not enough."},
                               {"goods_missing_gold", "{0} gold missing."},
                               {"goods_missing_diamond", "{0} diamonds missing."},
                               {"goods_ready_in", "{0} a minute: in {1}."},
                               {"goods_ready_never", "No takings."}}}});
    GameWorld world;
    GameDocument& document = world.document();
    const double now = platform::Time::time();
    document.recentEarnings.Begin(now - 300.0);
    EXPECT_EQ(document.ShortageText(EGoodsType::Gold, 150, 50), "Not enough.\n100 gold missing.\nNo takings.");
    document.recentEarnings.Record(now - 10.0, 125.0);  // 25 a minute over the five minutes
    EXPECT_EQ(document.ShortageText(EGoodsType::Gold, 150, 50), "Not enough.\n100 gold missing.\n25 a minute: in 00:04:00.");
    EXPECT_EQ(document.ShortageText(EGoodsType::Diamond, 30, 12), "Not enough.\n18 diamonds missing.")
        << "diamonds are not earned by the lanes";

    world.user().gold.SetValue(50);
    document.ChangeGoods(EGoodsType::Gold, -150);
    ASSERT_TRUE(world.IsShown("MessageBox_OK"));
    EXPECT_EQ(world.screens.messageBoxOk->_mainText->text, "Not enough.\n100 gold missing.\n25 a minute: in 00:04:00.");
}

}  // namespace
