/*
 * Tests how the HUD offers timed sales: which entry it picks, how long it runs, how the button
 * counts it down and what ends it. The state lives in the shop rows, where an end time of 0 means
 * never offered; tests pass the same rows to several HudWorlds in turn to play successive game
 * starts. Within one world, Start makes or resumes the offer, PlayUntil moves time on, and a
 * hand-over is announced through the document's paymentitem. The clock begins at a fixed time, so
 * most end times can be checked exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "screens/HudWorld.h"

namespace {

using hudtest::HudWorld;
using hudtest::kHour;
using hudtest::kSale;
using hudtest::kSecond;
using std::chrono::milliseconds;
constexpr int64_t kNow = EconomyWorld::kNow;

// The keys of the sale entries already offered, in table order.
std::vector<int> OfferedSales(const ShopRows& rows) {
    std::vector<int> offered;
    for (const auto& [key, entry] : rows) {
        // A sale that has run out still has its end time, so it counts as offered and is not
        // picked again.
        if (entry->issale && entry->endtime != 0) offered.push_back(key);
    }
    return offered;
}

TEST(SaleRotation, ANewGameOffersOneSaleAtRandomFor48HoursAndCountsItDownAtOnce) {
    std::set<int> picked;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the world starts, because the pick is made during Start. Fixed seeds keep
        // the twelve picks the same on each run.
        platform::Random::Seed(seed);
        auto shop = hudtest::ShopWithSales(3);
        HudWorld world(shop);
        mainUI& hud = world.Start();
        const auto offered = OfferedSales(*shop);
        ASSERT_EQ(offered.size(), 1u);
        picked.insert(offered[0]);
        EXPECT_EQ(world.Entry(offered[0])->endtime, kNow + kSale);
        EXPECT_TRUE(HudWorld::IsUp(hud.saleBtn));
        // Fractions of a second are cut off, so anything just under 48 hours reads as one day and
        // 23:59:59.
        EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:59");
        world.PlayUntil(1.5);
        EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:58");
    }
    EXPECT_GT(picked.size(), 1u) << "the pick is random, not always the same entry";
}

TEST(SaleRotation, EachNewStartOffersAnotherNeverOfferedSaleWhileEarlierOnesStillRun) {
    platform::Random::Seed(3);
    // The rows outlive the worlds in the loop, so the end times set by one start are what the next
    // one finds.
    auto shop = hudtest::ShopWithSales(3);
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        // Starting an hour later each time gives the offers different end times. That is how the
        // loop below tells the newest one: no earlier sale ends exactly 48 hours from this start.
        const int64_t now = kNow + start * kHour;
        HudWorld world(shop, now);
        mainUI& hud = world.Start();
        ASSERT_EQ(OfferedSales(*shop).size(), static_cast<size_t>(start + 1));
        int newest = 0;
        for (int key : OfferedSales(*shop)) {
            if (world.Entry(key)->endtime == now + kSale) newest = key;
        }
        EXPECT_NE(newest, 0) << "one more sale got its 48 hours from this start";
        EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:59") << "and it is the one counted down";
    }
    // Every sale offered: the first in table order is counted down again, from where it stands.
    HudWorld world(shop, kNow + 3 * kHour);
    mainUI& hud = world.Start();
    // Which start picked entry 11 depends on the seed, so the time left is worked out from the
    // entry: 45 hours if it came first, 47 if it came last.
    const int64_t left = world.Entry(11)->endtime - (kNow + 3 * kHour);
    // One millisecond less tips the text into the second before: exactly 45 hours would read 1d
    // 21:00:00, but the button shows 1d 20:59:59.
    EXPECT_EQ(hud.saleBtnText->text, mainUI::SpanText(milliseconds(left - 1)));
    EXPECT_TRUE(world.IsCounting());
}

TEST(SaleRotation, AnOfferedSaleResumesItsCountdownAtTheNextStart) {
    auto shop = hudtest::ShopWithSales(1);
    {
        // The inner block ends the first world before the next is built; only the rows carry over.
        HudWorld first(shop);
        first.Start();
    }
    // 48 - 30 = 18 hours are left, which reads 17:59:59 once the countdown has begun.
    HudWorld later(shop, kNow + 30 * kHour);
    mainUI& hud = later.Start();
    EXPECT_EQ(later.Entry(11)->endtime, kNow + kSale) << "an offered sale keeps its end";
    EXPECT_EQ(hud.saleBtnText->text, "17:59:59");
}

TEST(SaleRotation, WhenTheCountdownRunsOutTheNextNeverOfferedSaleStartsAtOnce) {
    auto shop = hudtest::ShopWithSales(2);
    HudWorld world(shop);
    mainUI& hud = world.Start();
    const int first = OfferedSales(*shop).at(0);
    // Either of the two sales may be picked first, so the other key is derived from it.
    const int second = first == 11 ? 12 : 11;
    world.jump = kSale;  // the next check finds the sale over
    world.PlayUntil(1.5);
    EXPECT_EQ(world.Entry(first)->endtime, kNow + kSale) << "a sale that ran out stays offered";
    const int64_t end = world.Entry(second)->endtime;
    // The second sale begins at the check that finds the first one over, between 1 and 1.5 seconds
    // of play after the leap, and ends 48 hours after that. The exact moment is not fixed, hence
    // the range.
    EXPECT_GE(end, kNow + kSale + kSecond + kSale);
    EXPECT_LE(end, kNow + kSale + kSecond + kSecond / 2 + kSale);
    EXPECT_TRUE(HudWorld::IsUp(hud.saleBtn));
    EXPECT_TRUE(world.IsCounting());
    EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:59");
    // The argument is a point on the play clock, not a length: going from 1.5 to 2.5 passes one
    // more second.
    world.PlayUntil(2.5);
    EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:58");
}

TEST(SaleRotation, WithNoSaleLeftToCountDownTheButtonGoes) {
    struct Case {
        const char* name;
        int sales;
        int64_t jump;  // how far the clock leaps after the start
    };
    for (const Case& c :
         std::vector<Case>{{"no sale in the shop", 0, 0}, {"the only sale ran out", 1, kSale}}) {
        SCOPED_TRACE(c.name);
        auto shop = hudtest::ShopWithSales(c.sales);
        {
            HudWorld world(shop);
            mainUI& hud = world.Start();
            world.jump = c.jump;
            world.PlayUntil(3.5);
            EXPECT_FALSE(HudWorld::IsUp(hud.saleBtn));
            EXPECT_FALSE(world.IsCounting());
        }
        // An hour after the sale's end, a new start must neither resume it nor offer it again.
        HudWorld later(shop, kNow + kSale + kHour);
        mainUI& hud = later.Start();
        EXPECT_FALSE(HudWorld::IsUp(hud.saleBtn));
        if (c.sales > 0) {
            EXPECT_EQ(later.Entry(11)->endtime, kNow + kSale) << "not offered again";
        }
    }
}

TEST(SaleRotation, HandingOverTheSaleStopsTheCountdownAndEndsSalesForGood) {
    auto shop = hudtest::ShopWithSales(3);
    {
        HudWorld world(shop);
        mainUI& hud = world.Start();
        auto sale = world.Entry(OfferedSales(*shop).at(0));
        sale->buycash = true;  // as the shop does when it hands the entry over
        sale->endtime = 0;
        // The entry is changed first because the HUD reacts inside this call: the button and the
        // countdown are checked right after it, with no time played.
        HudWorld::Document().paymentitem.SetValueAndForceNotify(sale);
        EXPECT_FALSE(HudWorld::IsUp(hud.saleBtn));
        EXPECT_FALSE(world.IsCounting());
        EXPECT_FALSE(hud.saleCountdown) << "the handle is emptied";
        world.PlayUntil(3.5);
        EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:59") << "no longer counted";
    }
    // The sale handed over has its end time back at 0, so by that field alone it would look never
    // offered. The new start must still offer nothing.
    HudWorld later(shop, kNow + kHour);
    mainUI& hud = later.Start();
    EXPECT_FALSE(HudWorld::IsUp(hud.saleBtn));
    EXPECT_FALSE(later.IsCounting());
    EXPECT_TRUE(OfferedSales(*shop).empty()) << "the sales never offered stay unoffered";
}

TEST(SaleRotation, HandingOverAnEntryThatIsNoSaleLeavesTheCountdownRunning) {
    HudWorld world(hudtest::ShopWithSales(2));
    mainUI& hud = world.Start();
    auto pack = world.Entry(3);
    pack->buycash = true;
    // Entry 3 is announced the same way as a sale, so the HUD has to look at what kind of entry it
    // is. The countdown going on to 57 shows that it was not stopped.
    HudWorld::Document().paymentitem.SetValueAndForceNotify(pack);
    EXPECT_TRUE(HudWorld::IsUp(hud.saleBtn));
    world.PlayUntil(2.5);
    EXPECT_EQ(hud.saleBtnText->text, "1d 23:59:57");
}

TEST(SaleRotation, TheHandOverHeldBeforeTheHudStartsIsNotTakenForANewOne) {
    auto shop = hudtest::ShopWithSales(2);
    // The property already holds a sale when the HUD begins to listen. Were that value treated as
    // news, the countdown would stop and the button would be hidden.
    HudWorld::Document().paymentitem.SetValue(shop->at(12));  // a sale handed over in an earlier scene
    HudWorld world(shop);
    mainUI& hud = world.Start();
    EXPECT_TRUE(HudWorld::IsUp(hud.saleBtn));
    EXPECT_TRUE(world.IsCounting());
}

TEST(SaleRotation, TheTimeLeftShowsWholeDaysBeforeHoursMinutesAndSeconds) {
    struct Case {
        int64_t span;
        const char* text;
    };
    // The day part appears from exactly 24 hours on and is not padded, while hours, minutes and
    // seconds have two digits. 25 h 3 min 4.999 s gives 1d 01:03:04, since milliseconds are cut,
    // and a negative span is shown as zero.
    const std::vector<Case> cases{
        {kSale - 1, "1d 23:59:59"},
        {47 * kHour + 59 * 60 * kSecond + 59 * kSecond, "1d 23:59:59"},
        {25 * kHour + 3 * 60 * kSecond + 4 * kSecond + 999, "1d 01:03:04"},
        {24 * kHour - 1, "23:59:59"},
        {24 * kHour, "1d 00:00:00"},
        {10 * 24 * kHour + 5 * kSecond, "10d 00:00:05"},
        {kSecond, "00:00:01"},
        {999, "00:00:00"},
        {0, "00:00:00"},
        {-5 * kSecond, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(mainUI::SpanText(milliseconds(c.span)), c.text) << c.span;
}

}  // namespace
