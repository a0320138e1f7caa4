#include <gtest/gtest.h>

#include <vector>

#include "frontend/CoinPopups.h"
#include "frontend/ParkChanges.h"
#include "frontend/ShopTakings.h"

namespace {

using frontend::CoinPopups;
using frontend::ParkLevels;
using frontend::ParkRise;

TEST(CoinPopups, EachTicketRaisesACoinWithItsGold) {
    CoinPopups coins;
    coins.Paid(1, {-230.f, 0.f, 200.f}, 1, 17.5, 10.0);
    coins.Paid(2, {-190.f, 0.f, 200.f}, 1, 17.5, 10.1);
    coins.Paid(1, {-230.f, 0.f, 200.f}, 1, 20.0, 10.6);
    ASSERT_EQ(coins.coins().size(), 3u) << "tickets apart, or at other lanes, are coins of their own";
    EXPECT_EQ(coins.coins()[0].lane, 1);
    EXPECT_DOUBLE_EQ(coins.coins()[0].gold, 17.5);
    EXPECT_EQ(coins.coins()[1].from.x, -190.f);
    EXPECT_DOUBLE_EQ(coins.coins()[2].gold, 20.0);

    coins.Expire(10.1 + CoinPopups::kRiseSeconds + 0.05);
    ASSERT_EQ(coins.coins().size(), 1u) << "a coin is gone once it has risen";
    EXPECT_DOUBLE_EQ(coins.coins()[0].start, 10.6);
    coins.Paid(3, {}, 0, 0.0, 11.5);
    EXPECT_EQ(coins.coins().size(), 1u) << "no ticket, no coin";
    coins.Expire(5.0);
    EXPECT_TRUE(coins.coins().empty()) << "a clock gone back (a new park) starts afresh";
}

TEST(CoinPopups, TicketsCloseTogetherAtALaneJoinOneCoin) {
    CoinPopups coins;
    coins.Paid(1, {}, 1, 10.0, 5.0);
    coins.Paid(1, {}, 2, 20.0, 5.0 + CoinPopups::kJoinSeconds / 2);
    ASSERT_EQ(coins.coins().size(), 1u);
    EXPECT_EQ(coins.coins()[0].tickets, 3);
    EXPECT_DOUBLE_EQ(coins.coins()[0].gold, 30.0) << "its +N is the tickets' gold together";
    coins.Paid(1, {}, 1, 10.0, 5.0 + CoinPopups::kJoinSeconds + 0.01);
    EXPECT_EQ(coins.coins().size(), 2u) << "a later ticket sets off a coin of its own";
}

// However many lanes pay however often, the coins in the air stay bounded; a busy lane's coins carry all
// its tickets' gold.
TEST(CoinPopups, AGreatCrowdPayingStaysWithinTheBoundAndShowsAllItsGold) {
    CoinPopups coins;
    double time = 0.0;
    for (int frame = 0; frame < 600; ++frame, time += 1.0 / 60.0) {
        for (int lane = 1; lane <= 40; ++lane) coins.Paid(lane, {}, 3, 5.0, time);
        EXPECT_LE(coins.coins().size(), CoinPopups::kMostCoins);
        coins.Expire(time);
    }
    EXPECT_EQ(coins.coins().size(), CoinPopups::kMostCoins);
    CoinPopups oneLane;
    double shown = 0.0;
    for (int frame = 0; frame < 30; ++frame) oneLane.Paid(1, {}, 1, 2.0, frame / 60.0);
    for (const auto& coin : oneLane.coins()) shown += coin.gold;
    EXPECT_DOUBLE_EQ(shown, 60.0);
    EXPECT_EQ(oneLane.coins().size(), 2u) << "a ticket every frame is a coin every join time";
}

TEST(CoinPopups, ACoinRisesThenFades) {
    const CoinPopups::Coin coin{1, {}, 2.0, 10.0, 1};
    float lastRise = -1.f;
    for (double t = 2.0; t <= 2.0 + CoinPopups::kRiseSeconds; t += 0.1) {
        const CoinPopups::Look look = CoinPopups::LookAt(coin, t);
        EXPECT_GT(look.rise, lastRise);
        EXPECT_LE(look.rise, CoinPopups::kRiseHeight);
        EXPECT_GE(look.alpha, 0.f);
        EXPECT_LE(look.alpha, 1.f);
        lastRise = look.rise;
    }
    EXPECT_EQ(CoinPopups::LookAt(coin, 2.1).alpha, 1.f) << "fully seen as it sets off";
    EXPECT_LT(CoinPopups::LookAt(coin, 2.0 + CoinPopups::kRiseSeconds * 0.95).alpha, 0.2f);
}

TEST(ParkRises, MarkWhatTheRecordRaised) {
    ParkLevels before;
    before.lanes = {{1, 1}, {2, 0}, {3, 0}, {4, 0}};
    before.animals = {{1, 9}};
    before.busSize = 1;
    before.busFrequency = 1;
    EXPECT_TRUE(frontend::RisesBetween(before, before).empty());

    ParkLevels after = before;
    after.lanes[2] = 1;       // opened
    after.lanes[1] = 2;       // raised
    after.animals[1] = 10;    // levelled
    after.animals[3] = 1;     // bought
    after.busFrequency = 2;
    const std::vector<ParkRise> expected{{ParkRise::Kind::Lane, 1}, {ParkRise::Kind::Lane, 2},
                                         {ParkRise::Kind::Animal, 1}, {ParkRise::Kind::Animal, 3},
                                         {ParkRise::Kind::Bus, 0}};
    EXPECT_EQ(frontend::RisesBetween(before, after), expected);

    EXPECT_TRUE(frontend::RisesBetween(after, before).empty()) << "a record loaded over the park is no rise";
    ParkLevels closedLane = before;
    closedLane.lanes[5] = 0;
    EXPECT_TRUE(frontend::RisesBetween(before, closedLane).empty()) << "a closed lane appearing is not opened";
}

TEST(ShopTakings, FillOverTwoHoursThenHold) {
    constexpr int64_t kEmptied = 1'797'900'000'000;
    struct Case {
        int64_t sinceMs;
        float share;
    };
    for (const Case c : {Case{0, 0.f}, Case{1'800'000, 0.25f}, Case{3'600'000, 0.5f}, Case{7'200'000, 1.f},
                         Case{18'000'000, 1.f}, Case{-60'000, 0.f}}) {
        EXPECT_FLOAT_EQ(frontend::TakingsShare(kEmptied, kEmptied + c.sinceMs), c.share) << c.sinceMs;
    }
}

}  // namespace
