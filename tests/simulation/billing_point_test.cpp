/*
 * Checks the ticket lanes from a visitor's arrival to its payment: which queue it joins, when the
 * lane takes it, how long billing and the pause after it last, and what happens to the gold. Each
 * test opens lanes in a fresh park, lets visitors arrive and steps the engine until a lane has a
 * target or the gold changes. Timings are differences between such moments in game time. The later
 * tests cover the billing pass, visitors who cross between lanes, and lanes that are opened while
 * others wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "economy/GameDocument.h"
#include "platform/engine/Animator.h"
#include "simulation/GetMinBillingPoint.h"
#include "tests/simulation/ParkWorld.h"

namespace {

using testsupport::ParkWorld;

class BillingPointTest : public ::testing::Test {
protected:
    ParkWorld world;
    // A sixtieth of a second. Events are only seen once a frame has ended, so the timing checks
    // allow three of these, or 0.05 seconds.
    static constexpr double kFrame = 1.0 / 60.0;

    // The moment the lane takes a visitor onto its counter.
    double RunUntilTaken(BillingPointController& lane) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that gives one back. After a timeout the failure is noted and the current time
        // is still returned.
        EXPECT_TRUE(world.RunUntil([&] { return lane.target != nullptr; }));
        return world.now();
    }
    double RunUntilPaid(double goldBefore) {
        // A change of gold in either direction ends the wait, so the caller has to read goldBefore
        // ahead of the payment it means. Read too late, it would make the wait run on to the next
        // visitor's payment.
        EXPECT_TRUE(world.RunUntil([&] { return world.user().gold.Value() != goldBefore; }));
        return world.now();
    }
};

TEST_F(BillingPointTest, VisitorsOfOneGroupTakeTheShortestOpenQueueInTurn) {
    world.OpenLanes({1, 1, 0, 0});
    std::vector<int32_t> lanes;
    std::vector<int32_t> places;
    for (int i = 0; i < 4; ++i) {
        HumanController& human = world.Arrive();
        // Ends at 5 when the visitor chose none of the four lanes, which the comparison below then
        // shows.
        int32_t lane = 1;
        while (lane <= 4 && human.minController != &world.lane(lane)) ++lane;
        lanes.push_back(lane);
        places.push_back(human.linenumber);
    }
    // The queue lengths before each arrival are 0 and 0, 1 and 0, 1 and 1, 2 and 1. A tie goes to
    // the lower lane, so the third visitor is back at lane 1, in place 2.
    EXPECT_EQ(lanes, (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_EQ(places, (std::vector<int32_t>{1, 1, 2, 2}));
    EXPECT_EQ(world.lane(3).billingHumanList.size(), 0u);
}

TEST_F(BillingPointTest, ALaneBillsForItsBillingTimeThenPausesBeforeTheQueueMovesUp) {
    world.OpenLanes({1, 0, 0, 0});
    HumanController& first = world.Arrive();
    HumanController& second = world.Arrive();
    const double ticket = GameDocument::GetTicketCost();
    // The waits of 2.5 and 5 seconds below rest on this value.
    ASSERT_FLOAT_EQ(GameDocument::GetBillingTime(1), 5.f);
    // Once the second visitor stands at its place, its next movement can be read as the move up
    // after the pause.
    ASSERT_TRUE(world.RunUntil([&] { return second.eHumanState == EHumanState::Ready; }));

    const double taken = RunUntilTaken(world.lane(1));
    EXPECT_EQ(world.lane(1).target, &first);
    world.RunFor(2.5);
    EXPECT_EQ(first.eHumanState, EHumanState::Billing);
    EXPECT_GT(world.lane(1).progressImg->fillAmount(), 0.f);
    EXPECT_LT(world.lane(1).progressImg->fillAmount(), 1.f);

    // Read halfway through the billing, before the first ticket is paid.
    const double gold = world.user().gold.Value();
    const double paid = RunUntilPaid(gold);
    EXPECT_NEAR(paid - taken, 5.0, 3 * kFrame);
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), gold + ticket);
    EXPECT_EQ(first.eHumanState, EHumanState::Around);
    // The first visitor is out of the queue as soon as it has paid, not only when the pause ends.
    EXPECT_EQ(world.lane(1).billingHumanList, (std::vector<HumanController*>{&second}));

    // The one behind stays at its place through the pause, then walks up to the counter.
    ASSERT_TRUE(world.RunUntil([&] { return second.nav->velocity().Magnitude() > 0.f; }));
    EXPECT_NEAR(world.now() - paid, 0.5, 3 * kFrame);
    EXPECT_TRUE(ParkWorld::SameSpot(second.nav->destination(), world.lane(1).QueuePlace(0)));
    EXPECT_FLOAT_EQ(world.lane(1).progressImg->fillAmount(), 0.f);
}

// Someone giving up re-lays the queue; if that walks the next in line onto the counter during the pause,
// the lane still takes it when the pause is over instead of waiting for good.
TEST_F(BillingPointTest, AVisitorWhoReachesTheCounterDuringThePauseIsBilledAfterIt) {
    world.OpenLanes({1, 0, 0, 0});
    world.Arrive();
    HumanController& second = world.Arrive();
    ASSERT_TRUE(world.RunUntil([&] { return second.eHumanState == EHumanState::Ready; }));
    RunUntilTaken(world.lane(1));
    const double gold = world.user().gold.Value();
    RunUntilPaid(gold);
    const platform::Vector3 counter = world.lane(1).QueuePlace(0);
    // Sets the second visitor down 2.5 from the counter and sends it there at once. The 0.2
    // seconds that follow are less than the half-second pause, so the lane cannot be ready for it
    // yet.
    ASSERT_TRUE(second.nav->Warp(counter + platform::Vector3{0.f, 0.f, 2.5f}));
    second.SetDestination(counter, {});
    world.RunFor(0.2);
    ASSERT_NE(world.lane(1).target, &second) << "the lane is still in its pause";
    ASSERT_TRUE(world.RunUntil([&] { return world.lane(1).target == &second; }, 2.0));
    const double taken = world.now();
    // Still the sum after the first ticket, since the second visitor has only just been taken and
    // its billing lasts five seconds.
    const double goldAfterFirst = world.user().gold.Value();
    EXPECT_NEAR(RunUntilPaid(goldAfterFirst) - taken, 5.0, 3 * kFrame);
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), goldAfterFirst + GameDocument::GetTicketCost());
}

TEST_F(BillingPointTest, GoldGrowsByTheTicketForEveryServedVisitor) {
    world.OpenLanes({1, 1, 0, 0});
    const double ticket = GameDocument::GetTicketCost();
    const double gold = world.user().gold.Value();
    std::vector<HumanController*> visitors;
    for (int i = 0; i < 5; ++i) visitors.push_back(&world.Arrive());
    // A visitor leaves its queue when it pays, so two empty queues mean that all five tickets are
    // in.
    ASSERT_TRUE(world.RunUntil(
        [&] { return world.lane(1).billingHumanList.empty() && world.lane(2).billingHumanList.empty(); }));
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), gold + 5 * ticket);
    // Served visitors walk on to the sightseeing point and go back into the pool there.
    ASSERT_TRUE(world.RunUntil([&] { return world.document().activeHumanList.Count() == 0; }));
    // The pointers can still be read because returned visitors are switched off and kept. Their
    // state, place and lane are cleared, so nothing of this visit is left for the next one.
    for (HumanController* human : visitors) {
        EXPECT_EQ(human->eHumanState, EHumanState::None);
        EXPECT_EQ(human->linenumber, 0);
        EXPECT_EQ(human->minController, nullptr);
        EXPECT_FALSE(human->gameObject().activeSelf());
    }
}

TEST_F(BillingPointTest, DuringTheBillingPassVisitorsPayAtOnceWithoutTheRing) {
    world.OpenLanes({1, 0, 0, 0});
    world.StartBillingPass();
    HumanController& first = world.Arrive();
    HumanController& second = world.Arrive();
    const double gold = world.user().gold.Value();

    const double taken = RunUntilTaken(world.lane(1));
    // With the pass on, the payment can fall in the same frame as the taking. The gold has then
    // changed already, and waiting for another change would run on to the second visitor's
    // payment.
    const double firstPaid = world.user().gold.Value() != gold ? world.now() : RunUntilPaid(gold);
    EXPECT_NEAR(firstPaid - taken, 0.0, 3 * kFrame);
    EXPECT_EQ(first.eHumanState, EHumanState::Around);
    EXPECT_FLOAT_EQ(world.lane(1).progressImg->fillAmount(), 0.f);

    // The next visitor walks up after the half-second pause and pays as it steps onto the counter.
    const double goldAfterFirst = world.user().gold.Value();
    ASSERT_TRUE(world.RunUntil([&] { return world.lane(1).target == &second; }));
    const double secondTaken = world.now();
    const double secondPaid = RunUntilPaid(goldAfterFirst);
    EXPECT_NEAR(secondPaid - secondTaken, 0.0, 3 * kFrame);
    // Only a lower bound, because the walk up to the counter comes on top of the half-second
    // pause.
    EXPECT_GT(secondTaken - firstPaid, 0.5);
}

TEST_F(BillingPointTest, AVisitorFromAnotherQueueIsBilledOnceAndLeavesItsOwnQueue) {
    world.OpenLanes({1, 1, 0, 0});
    HumanController& away = world.Arrive();
    HumanController& crossing = world.Arrive();
    ASSERT_EQ(crossing.minController, &world.lane(2));
    // Lane 1's own visitor wanders off; the one queued at lane 2 steps onto lane 1's counter instead.
    away.SetDestination(ParkWorld::kExit, {});
    crossing.SetDestination(world.lane(1).QueuePlace(0), {});
    const double ticket = GameDocument::GetTicketCost();
    const double gold = world.user().gold.Value();
    RunUntilTaken(world.lane(1));
    EXPECT_EQ(world.lane(1).target, &crossing);
    RunUntilPaid(gold);
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), gold + ticket);
    EXPECT_FALSE(world.lane(2).Holds(crossing));
    // Walking off does not take a visitor out of its queue; this one has not paid, so lane 1 still
    // lists it.
    EXPECT_TRUE(world.lane(1).Holds(away));

    // Walking on over a counter again, a visitor who has paid is not billed twice.
    world.RunFor(0.6);
    // The 0.6 seconds outlast the pause, so the lane is free again and a refusal below cannot be
    // put down to the pause.
    ASSERT_EQ(world.lane(1).target, nullptr);
    // The path is dropped so that the agent does not walk on while it is placed by hand. One frame
    // passes with the visitor 15 away from the counter, so putting it back makes it arrive there
    // anew.
    crossing.nav->ResetPath();
    crossing.transform().SetPosition(world.lane(1).QueuePlace(0) + platform::Vector3{15.f, 0.f, 0.f});
    world.engine.Step();
    crossing.transform().SetPosition(world.lane(1).QueuePlace(0));
    world.RunFor(1.0);
    EXPECT_EQ(world.lane(1).target, nullptr);
    EXPECT_DOUBLE_EQ(world.user().gold.Value(), gold + ticket);
}

// A lane started open or closed, with the barrier and the layer it should then show. The barrier
// is the opposite of open.
struct LaneStateCase {
    bool open;
    bool barrierShown;
    int layer;
};

class LaneStateTest : public BillingPointTest, public ::testing::WithParamInterface<LaneStateCase> {};

TEST_P(LaneStateTest, TheBarrierAndTheLayerFollowWhetherTheLaneIsOpen) {
    const LaneStateCase& c = GetParam();
    // The stored level and the flag given to Init are kept in step, as OpenLanes does.
    world.user().billingkeypairs.Set(2, c.open ? 1 : 0);
    world.lane(2).Init(2, c.open);
    EXPECT_EQ(world.lane(2).idx, 2);
    EXPECT_EQ(world.lane(2).barrigateTr->activeSelf(), c.barrierShown);
    EXPECT_EQ(world.lane(2).gameObject().layer, c.layer);
    EXPECT_EQ(world.lane(2).progressImg->gameObject().layer, c.layer);
    EXPECT_EQ(world.lane(2).IsOpen(), c.open);
}

INSTANTIATE_TEST_SUITE_P(OpenAndClosed, LaneStateTest,
                         ::testing::Values(LaneStateCase{true, false, BillingPointController::kOpenLayer},
                                           LaneStateCase{false, true, BillingPointController::kClosedLayer}));

TEST_F(BillingPointTest, AClosedLaneIsNeverChosenAndBillsOnceOpened) {
    world.OpenLanes({1, 0, 0, 0});
    HumanController& waiting = world.Arrive();
    EXPECT_EQ(waiting.minController, &world.lane(1));
    EXPECT_EQ(GetMinBillingPoint(), &world.lane(1));

    world.user().billingkeypairs.Set(2, 1);
    world.lane(2).Init(2, true);
    // Lane 1 already has a visitor queued and lane 2 has none, so the newcomer goes to lane 2.
    HumanController& next = world.Arrive();
    EXPECT_EQ(next.minController, &world.lane(2));
    const double gold = world.user().gold.Value();
    ASSERT_TRUE(world.RunUntil([&] { return world.lane(2).billingHumanList.empty(); }));
    // Not an exact sum, because the visitor at lane 1 may have paid in the meantime as well.
    EXPECT_GT(world.user().gold.Value(), gold);
}

TEST_F(BillingPointTest, OpeningALaneRequeuesExactlyTheWaitingVisitorsFromPlaceFive) {
    world.OpenLanes({1, 0, 0, 0});
    std::vector<HumanController*> visitors;
    for (int i = 0; i < 6; ++i) visitors.push_back(&world.Arrive());
    // The first visitor is left out because it goes on to the counter, while the other five come
    // to stand in the queue.
    ASSERT_TRUE(world.RunUntil([&] {
        return std::all_of(visitors.begin() + 1, visitors.end(),
                           [](HumanController* human) { return human->eHumanState == EHumanState::Ready; });
    }));

    world.user().billingkeypairs.Set(2, 1);
    world.lane(2).Init(2, true);
    BillingPointController::RequeueWaitingVisitors();

    // Places 1 to 4 stay where they are. The fifth and sixth move over in their old order and are
    // numbered afresh as 1 and 2.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(visitors[i]->minController, &world.lane(1)) << "visitor " << i + 1;
    EXPECT_EQ(world.lane(2).billingHumanList, (std::vector<HumanController*>{visitors[4], visitors[5]}));
    EXPECT_EQ(visitors[4]->linenumber, 1);
    EXPECT_EQ(visitors[5]->linenumber, 2);
    EXPECT_FALSE(world.lane(1).Holds(*visitors[4]));
    // A moved visitor is no longer Ready: it starts again from Init on its way to the new place.
    EXPECT_EQ(visitors[4]->eHumanState, EHumanState::Init);
}

}  // namespace
