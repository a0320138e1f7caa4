/*
 * Checks the double-gold period that ads buy: how it is extended, the bonus for six ads, its
 * effect on the ticket price and how it stands up to restarts and clock changes. The period is
 * stored as an end time in milliseconds, so the tests compare doublegoldtime with world.Now(),
 * which moves with game time and the world's jump. Daily ad count and running period are separate
 * state: the reset clears the first and keeps the second.
 */
#include <gtest/gtest.h>

#include <optional>

#include "economy/GameDocument.h"
#include "rewards/RewardWorld.h"

namespace {

using rewardtest::Ending;
using rewardtest::RewardWorld;

constexpr int64_t kMinute = 60'000;

User& Player() { return RewardWorld::Player(); }

// Watches `count` ads on the open screen, each one to its reward.
void WatchAds(RewardWorld& world, int count) {
    // Three frames suffice for an ad that ends at once to pay and, with no refill delay, for the
    // next to be ready. An ad with a countdown needs a longer wait.
    for (int i = 0; i < count; ++i) {
        world.screens.doublereward->adsBtn->Click();
        world.Frames(3);
    }
}

struct ExtensionCase {
    const char* name;
    std::optional<int64_t> leftBefore;  // milliseconds of a running period; none when there is none
    int ads;
    int64_t leftAfter;
};

TEST(DoubleGold, EachAdExtendsThePeriodFromItsEndOrStartsOneNow) {
    const ExtensionCase cases[] = {
        {"no period, one ad", std::nullopt, 1, 5 * kMinute},
        {"three minutes left, one ad", 3 * kMinute, 1, 8 * kMinute},
        {"no period, six ads", std::nullopt, 6, 30 * kMinute},
        {"three minutes left, six ads", 3 * kMinute, 6, 33 * kMinute},
        {"a period that ended, one ad", -kMinute, 1, 5 * kMinute},
    };
    for (const ExtensionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RewardWorld world;
        if (c.leftBefore) Player().doublegoldtime.SetValue(world.Now() + *c.leftBefore);
        const int64_t before = Player().doublegoldtime.Value();
        world.Open(doublerewardUI::kName);
        WatchAds(world, c.ads);
        const int64_t end = Player().doublegoldtime.Value();
        // A running period grows from its old end, so the result is exact whatever the frames
        // took: 3 minutes left plus six ads of 5 is 33. A new one depends on the frame of its
        // first reward, hence the 500 ms of slack below.
        if (before > world.Now()) {
            EXPECT_EQ(end, before + c.ads * doublerewardUI::kPeriodPerAd);
        } else {
            // A period that starts now starts at the first reward, a few frames ago.
            EXPECT_LE(end - world.Now(), c.leftAfter);
            EXPECT_GT(end - world.Now(), c.leftAfter - 500);
        }
        EXPECT_EQ(Player().doublegoldcount.Value(), c.ads);
        EXPECT_TRUE(world.screens.doublereward->remaintime->gameObject().activeSelf());
        const std::string shown = world.screens.doublereward->remaintime->text;
        // Some time has passed since the reward, so the label may already show a second less.
        EXPECT_TRUE(shown == mainUI::SpanText(std::chrono::milliseconds(c.leftAfter)) ||
                    shown == mainUI::SpanText(std::chrono::milliseconds(c.leftAfter - 1000)))
            << shown;
    }
}

TEST(DoubleGold, SixAdsFillTheGaugeAndTheBonusPaysOnceUntilTheDailyReset) {
    RewardWorld world;
    doublerewardUI& screen = *world.screens.doublereward;
    world.Open(doublerewardUI::kName);
    WatchAds(world, 5);
    EXPECT_TRUE(screen.adsBtn->gameObject().activeSelf());
    EXPECT_FALSE(screen.getBtn->gameObject().activeSelf());
    WatchAds(world, 1);
    EXPECT_FLOAT_EQ(screen.gauge->normalizedValue(), 1.f);
    EXPECT_FALSE(screen.adsBtn->gameObject().activeSelf());
    ASSERT_TRUE(screen.getBtn->gameObject().activeSelf());
    screen.getBtn->Click();
    screen.getBtn->Click();
    EXPECT_EQ(Player().diamond.Value(), 100);
    EXPECT_FALSE(screen.getBtn->gameObject().activeSelf());
    EXPECT_TRUE(Player().doublegoldgetreward.Value());

    // Kept from before the daily reset, to show that it clears the gauge and the claimed bonus but
    // not the time bought.
    const int64_t end = Player().doublegoldtime.Value();
    Singleton<GameDocument>::Instance().InitVariable();
    world.Back();
    world.Open(doublerewardUI::kName);
    EXPECT_FLOAT_EQ(screen.gauge->value(), 0.f);
    EXPECT_TRUE(screen.adsBtn->gameObject().activeSelf());
    EXPECT_FALSE(screen.getBtn->gameObject().activeSelf());
    EXPECT_EQ(Player().doublegoldtime.Value(), end) << "the reset leaves a running period alone";
    EXPECT_TRUE(screen.remaintime->gameObject().activeSelf());
}

TEST(DoubleGold, TicketsPayDoubleOnlyWhileThePeriodLastsAlsoAfterARestart) {
    RewardWorld world;
    const double single = GameDocument::GetTicketCost();
    world.Open(doublerewardUI::kName);
    EXPECT_FALSE(world.screens.doublereward->remaintime->gameObject().activeSelf());
    WatchAds(world, 1);
    EXPECT_DOUBLE_EQ(GameDocument::GetTicketCost(), 2 * single);
    world.Restart();
    EXPECT_DOUBLE_EQ(GameDocument::GetTicketCost(), 2 * single);
    EXPECT_EQ(Player().doublegoldcount.Value(), 1);
    // One ad buys 300 s, so this ends a second past the period even if the restart had used no
    // time.
    world.Seconds(301.0);
    EXPECT_DOUBLE_EQ(GameDocument::GetTicketCost(), single);
    world.Open(doublerewardUI::kName);
    EXPECT_FALSE(world.screens.doublereward->remaintime->gameObject().activeSelf());
}

// A clock set back a day would leave the period a day longer; it is held to the longest one a player can buy.
// A clock moved far ahead simply ends it, and the time left never reads below zero.
TEST(DoubleGold, AClockSetBackOrForwardNeverStretchesThePeriodNorShowsANegativeTime) {
    RewardWorld world;
    world.Open(doublerewardUI::kName);
    WatchAds(world, 1);
    // The jump reaches the pinned clock when the engine steps, so the two seconds below let the
    // screens see the new time and cut the period.
    world.jump = -24 * 60 * kMinute;
    world.Seconds(2.0);
    EXPECT_LE(Player().doublegoldtime.Value() - world.Now(), doublerewardUI::kLongestPeriod);
    world.Restart();
    EXPECT_LE(Player().doublegoldtime.Value() - world.Now(), doublerewardUI::kLongestPeriod);

    // Set, not added: the clock goes from a day behind game time to a day ahead, far past the end
    // of the period.
    world.jump = 24 * 60 * kMinute;
    world.Seconds(2.0);
    world.Open(doublerewardUI::kName);
    EXPECT_FALSE(world.screens.doublereward->remaintime->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(GameDocument::GetTicketCost(), 2.5);
}

TEST(DoubleGold, AnAdWithoutARewardChangesNothing) {
    for (Ending ending : {Ending::ClosedEarly, Ending::FailToShow, Ending::FailToLoad}) {
        RewardWorld world(ending);
        world.Open(doublerewardUI::kName);
        WatchAds(world, 1);
        // Longer than the ad's 2 s, so a reward that came late would be caught too.
        world.Seconds(3.0);
        EXPECT_EQ(Player().doublegoldcount.Value(), 0);
        EXPECT_EQ(Player().doublegoldtime.Value(), 0);
    }
}

// The player closes the screen while the ad counts down: the reward still comes, once.
TEST(DoubleGold, ARewardAfterTheScreenClosedPaysOnce) {
    RewardWorld world(Ending::Countdown, 2.0);
    world.Open(doublerewardUI::kName);
    world.screens.doublereward->adsBtn->Click();
    // Pressed again while the first ad is pending; one reward must come of the two presses.
    world.screens.doublereward->adsBtn->Click();
    world.Back();
    world.Seconds(5.0);
    EXPECT_EQ(Player().doublegoldcount.Value(), 1);
    // The period starts at the reward, about 2 s after the press, and some 5.5 s have passed by
    // now. That leaves roughly 3.5 s less than five minutes, within the 5 s allowed.
    EXPECT_GT(Player().doublegoldtime.Value() - world.Now(), 5 * kMinute - 5'000);
    EXPECT_LE(Player().doublegoldtime.Value() - world.Now(), 5 * kMinute);
}

}  // namespace
