/*
 * Drives simulated visitors through queueing at lane 1, losing patience, walking out and coming
 * back from the pool, and checks what that does to the queue, the gold and the list of active
 * visitors. The fixture holds a ParkWorld in which time passes as a test steps it. Lanes, upgrade
 * levels and the billing pass are therefore set before the visitors arrive or are rented; a test
 * then steps until a state is reached and reads the visitor directly. Two parameterised suites
 * feed the same fixture with queue places and patience levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/DiamondUpgradeFormulas.h"
#include "platform/engine/Animator.h"
#include "tests/simulation/ParkWorld.h"

namespace {

using testsupport::ParkWorld;

class HumanControllerTest : public ::testing::Test {
protected:
    ParkWorld world;

    // `count` visitors queue at lane 1 alone; the one at `place` (from 1) has `patience` seconds.
    std::vector<HumanController*> QueueAtOneLane(int count, int place, int32_t patience) {
        // With one lane open, arrival order is queue order, so visitors[i - 1] stands at place i.
        // The others get 1000 seconds, so that the visitor under test runs out long before them.
        world.OpenLanes({1, 0, 0, 0});
        std::vector<HumanController*> visitors;
        for (int i = 1; i <= count; ++i) visitors.push_back(&world.Arrive(i == place ? patience : 1000));
        return visitors;
    }

    // Steps until the visitor gives up or is served, at most `seconds`; true when it gave up.
    bool GivesUpWithin(HumanController& human, double seconds) {
        return world.RunUntil([&] { return human.eHumanState == EHumanState::Return; }, seconds);
    }
};

struct PatienceCase {
    const char* name;
    int place;
    bool billingPass;
    bool givesUp;
};

class PatienceTest : public HumanControllerTest, public ::testing::WithParamInterface<PatienceCase> {};

TEST_P(PatienceTest, OnlyVisitorsFromPlaceFiveLosePatienceAndNotDuringTheBillingPass) {
    const PatienceCase& c = GetParam();
    if (c.billingPass) world.StartBillingPass();
    auto visitors = QueueAtOneLane(6, c.place, 3);
    HumanController& human = *visitors[static_cast<size_t>(c.place - 1)];
    // Patience counts from the moment the visitor is Ready, not from its arrival, so the clock is
    // read right after this wait.
    ASSERT_TRUE(world.RunUntil([&] { return human.eHumanState == EHumanState::Ready; }));
    const double waitingSince = world.now();
    world.RunFor(0.1);
    // The pass counts when the visitor starts waiting; its end later changes nothing.
    world.EndBillingPass();

    // Twenty seconds is far past the three of patience, so false means the visitor stayed although
    // its time was up, not that the test stopped too early.
    EXPECT_EQ(GivesUpWithin(human, 20.0), c.givesUp);
    if (c.givesUp) {
        EXPECT_NEAR(world.now() - waitingSince, 3.0, 0.1);
        EXPECT_TRUE(human.emoji->activeSelf());
        EXPECT_FALSE(world.lane(1).Holds(human));
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PatienceTest,
                         ::testing::Values(PatienceCase{"PlaceFourWaitsForever", 4, false, false},
                                           PatienceCase{"PlaceFiveGivesUp", 5, false, true},
                                           PatienceCase{"PlaceSixGivesUp", 6, false, true},
                                           PatienceCase{"PlaceFiveDuringThePass", 5, true, false}),
                         [](const ::testing::TestParamInfo<PatienceCase>& place) {
                             return std::string(place.param.name);
                         });

TEST_F(HumanControllerTest, AVisitorOutOfPatienceWalksOutAndTheQueueBehindMovesUp) {
    auto visitors = QueueAtOneLane(6, 5, 3);
    HumanController& leaving = *visitors[4];
    HumanController& behind = *visitors[5];
    ASSERT_TRUE(world.RunUntil([&] { return leaving.eHumanState == EHumanState::Return; }));

    const auto& queue = world.lane(1).billingHumanList;
    // std::find returns the end when the visitor is not in the list, which makes behindPlace equal
    // to queue.size(). The assertion below stops the test there, before QueuePlace is asked for a
    // place nobody holds.
    const auto behindPlace =
        static_cast<size_t>(std::find(queue.begin(), queue.end(), &behind) - queue.begin());
    ASSERT_LT(behindPlace, queue.size());
    EXPECT_TRUE(ParkWorld::SameSpot(behind.nav->destination(), world.lane(1).QueuePlace(behindPlace)));
    EXPECT_TRUE(ParkWorld::SameSpot(leaving.nav->destination(), ParkWorld::kExit));

    ASSERT_TRUE(world.RunUntil([&] { return leaving.eHumanState == EHumanState::None; }));
    EXPECT_TRUE(ParkWorld::SameSpot(leaving.transform().position(), ParkWorld::kExit));
    EXPECT_FALSE(leaving.gameObject().activeSelf());
    EXPECT_EQ(std::count(world.document().activeHumanList.begin(), world.document().activeHumanList.end(),
                         &leaving),
              0);
    // Of six visitors one left without paying and queue.size() still wait; the rest have paid one
    // ticket each on top of the starting 500. With three still queueing that is 6 - 1 - 3 = 2
    // tickets. queue is a reference, so it shows the line as it is now, not as it was when the
    // visitor gave up.
    EXPECT_EQ(world.user().gold.Value(),
              500.0 + GameDocument::GetTicketCost() * static_cast<double>(6 - 1 - queue.size()));

    // Back from the pool, the visitor has its emoji hidden again and joins a queue afresh.
    const int idle = world.pool().Count();
    HumanController* again = nullptr;
    // The loop rents no more visitors than lay idle, so it ends even if this one is not among
    // them, and it does not depend on the order in which Rent hands them out.
    for (int i = 0; i < idle && again != &leaving; ++i) again = &world.pool().Rent();
    ASSERT_EQ(again, &leaving);
    EXPECT_FALSE(leaving.emoji->activeSelf());
    EXPECT_EQ(leaving.eHumanState, EHumanState::Init);
    EXPECT_TRUE(world.lane(1).Holds(leaving));
}

TEST_F(HumanControllerTest, TheWalkingUpgradeIsAddedOnceToTheBaseSpeed) {
    world.OpenLanes({1, 0, 0, 0});
    world.SetUpgradeLevel(DiamondUpgradeFormulas::kWalkSpeedKey, 10);
    HumanController& human = world.Arrive();
    const float base = human.baseSpeed;
    // Level 10 adds 1.0. The two SetDestination calls below must leave the speed there; adding the
    // bonus to the current speed on each send would end at base + 3.
    EXPECT_FLOAT_EQ(human.nav->speed, base + 1.f);
    human.SetDestination(ParkWorld::kZooPoint, {});
    human.SetDestination(ParkWorld::kExit, {});
    EXPECT_FLOAT_EQ(human.nav->speed, base + 1.f);
    EXPECT_TRUE(human.animator->GetBool("isWalking"));
}

TEST_F(HumanControllerTest, ArrivalAtTheQueueMeansWaitingUnlessTheCounterTookTheVisitorOnTheWay) {
    world.OpenLanes({1, 0, 0, 0});
    HumanController& first = world.Arrive();
    HumanController& second = world.Arrive();
    ASSERT_TRUE(world.RunUntil(
        [&] { return second.eHumanState == EHumanState::Ready && !first.animator->GetBool("isWalking"); }));
    // Complete is empty again once the arrival has been told. QueuePlace counts from 0, so the
    // second visitor stands at QueuePlace(1).
    EXPECT_FALSE(static_cast<bool>(second.Complete));
    EXPECT_TRUE(ParkWorld::SameSpot(second.transform().position(), world.lane(1).QueuePlace(1)));
    // The first steps through the counter's trigger before its spot and is already being billed there.
    EXPECT_EQ(first.eHumanState, EHumanState::Billing);
    EXPECT_TRUE(ParkWorld::SameSpot(first.transform().position(), world.lane(1).QueuePlace(0)));
}

// Re-sent before arriving (a queue moving up re-sends everyone in it), a visitor keeps one watch over its
// current destination: the arrival is told once, and no watch over an old destination polls on.
TEST_F(HumanControllerTest, AVisitorSentOnAgainWatchesOnlyItsLastDestination) {
    world.OpenLanes({1, 0, 0, 0});
    HumanController& human = world.Arrive();
    // Arrive has already sent the visitor towards the queue, so the watch over that walk is part
    // of this count. Each of the five sends has to replace the watch before it; if they piled up,
    // the count would grow by five.
    const size_t before = world.engine.routines().Count();
    int arrivals = 0;
    for (int i = 0; i < 5; ++i) human.SetDestination(ParkWorld::kZooPoint, [&] { ++arrivals; });
    EXPECT_EQ(world.engine.routines().Count(), before);
    ASSERT_TRUE(world.RunUntil([&] { return arrivals > 0; }, 60.0));
    // The extra half second gives a leftover watch time to report a second arrival.
    world.RunFor(0.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(ParkWorld::SameSpot(human.transform().position(), ParkWorld::kZooPoint));
}

struct PatienceDrawCase {
    int32_t frequencyLevel;
    int32_t patienceUpgrade;
    int32_t lowest;
    int32_t highest;
};

class PatienceDrawTest : public HumanControllerTest,
                         public ::testing::WithParamInterface<PatienceDrawCase> {};

TEST_P(PatienceDrawTest, PatienceIsDrawnOnceBetweenItsBoundsAndRaisedByTheUpgrade) {
    const PatienceDrawCase& c = GetParam();
    world.OpenLanes({1, 1, 1, 1});
    world.user().visitorfrequencysizelevel.SetValue(c.frequencyLevel);
    world.SetUpgradeLevel(DiamondUpgradeFormulas::kPatienceKey, c.patienceUpgrade);
    std::vector<int32_t> drawn;
    // waitSec is read straight after renting, so both levels must be set before this loop. If the
    // twenty values from 10 to 29 are equally likely, 200 draws miss a given bound with a chance
    // of 0.95^200, below 1 in 28,000, which is why the exact minimum and maximum can be expected.
    for (int i = 0; i < 200; ++i) drawn.push_back(world.pool().Rent().waitSec);
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), c.lowest);
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), c.highest);
}

// Level 1 draws from 10 to 29, level 30 leaves the single value 30, and level 40 draws from 30 to
// 39. The last case keeps the fixed 30 and adds upgrade level 50, so the raise to 45 shows without
// any spread.
INSTANTIATE_TEST_SUITE_P(Levels, PatienceDrawTest,
                         ::testing::Values(PatienceDrawCase{1, 0, 10, 29}, PatienceDrawCase{30, 0, 30, 30},
                                           PatienceDrawCase{40, 0, 30, 39},
                                           PatienceDrawCase{30, 50, 45, 45}));

}  // namespace
