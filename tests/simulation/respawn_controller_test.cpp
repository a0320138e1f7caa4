/*
 * Follows the bus from its parking place to the stop and checks when visitors step out, how many
 * come and where they stand. The fixture opens the lanes, builds the bus with its two looks, and
 * records the time of each addition to the list of active visitors; the tests mostly judge by
 * those times. Frequency and size levels are set before Init, which sends the first bus at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "tests/simulation/ParkWorld.h"

namespace {

using testsupport::ParkWorld;

class RespawnControllerTest : public ::testing::Test {
protected:
    RespawnControllerTest() {
        world.OpenLanes({1, 1, 1, 1});
        respawn.boat = &world.engine.CreateGameObject("boat");
        respawn.boat->transform().SetPosition(RespawnController::kParkedBus);
        respawn.smallcar = &world.engine.CreateGameObject("smallcar", &respawn.boat->transform());
        respawn.largecar = &world.engine.CreateGameObject("largecar", &respawn.boat->transform());
        // One time is stored per visitor, not per bus, so a group that steps out together leaves
        // equal entries next to each other.
        arrivals = world.document().activeHumanList.ObserveAdd().Subscribe(
            [this](const auto&) { arrivalTimes.push_back(world.now()); });
    }

    // Steps until `count` visitors have stepped out in all.
    bool RunUntilArrived(std::size_t count, double seconds = 200.0) {
        return world.RunUntil([&] { return arrivalTimes.size() >= count; }, seconds);
    }

    ParkWorld world;
    RespawnController& respawn = *SceneSingleton<RespawnController>::Instatnce();
    std::vector<double> arrivalTimes;
    // Declared after the world and the vector, so it is destroyed before both, which its callback
    // uses.
    platform::Disposable arrivals;
    static constexpr double kFrame = 1.0 / 60.0;
};

struct IntervalCase {
    int32_t frequencyLevel;
    double interval;
};

class BusIntervalTest : public RespawnControllerTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(BusIntervalTest, ABusLeavesAtOnceAndThenEveryIntervalArrivingFiveSecondsLater) {
    world.user().visitorfrequencysizelevel.SetValue(GetParam().frequencyLevel);
    respawn.Init();
    ASSERT_TRUE(RunUntilArrived(3));
    const double interval = GetParam().interval;
    // Nothing is stepped before Init, so the first arrival is one drive after time zero. Two
    // frames, about 0.033 seconds, allow for times that fall between steps.
    EXPECT_NEAR(arrivalTimes[0], RespawnController::kDriveSeconds, 2 * kFrame);
    EXPECT_NEAR(arrivalTimes[1], RespawnController::kDriveSeconds + interval, 2 * kFrame);
    EXPECT_NEAR(arrivalTimes[2], RespawnController::kDriveSeconds + 2 * interval, 2 * kFrame);
}

// The interval is 46 - level seconds and does not fall below 1: level 10 gives 36, level 45 gives
// 1, and level 60 still gives 1. At one second, buses leave while earlier ones are still on their
// five-second drive, so the trips overlap.
INSTANTIATE_TEST_SUITE_P(FrequencyLevels, BusIntervalTest,
                         ::testing::Values(IntervalCase{1, 45.0}, IntervalCase{10, 36.0},
                                           IntervalCase{45, 1.0}, IntervalCase{60, 1.0}));

struct GroupCase {
    int32_t sizeLevel;
    std::size_t visitors;
    bool large;
};

class BusGroupTest : public RespawnControllerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(BusGroupTest, TheGroupSizeFollowsTheBusLevelAndPicksTheLook) {
    const GroupCase& c = GetParam();
    world.user().visitorsizelevel.SetValue(c.sizeLevel);
    respawn.Init();
    EXPECT_EQ(respawn.largecar->activeSelf(), c.large);
    EXPECT_EQ(respawn.smallcar->activeSelf(), !c.large);
    world.RunFor(2.5);
    const float halfway =
        platform::Vector3::Distance(respawn.boat->transform().position(), ParkWorld::kBusStop);
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, platform::Vector3::Distance(RespawnController::kParkedBus, ParkWorld::kBusStop));

    ASSERT_TRUE(RunUntilArrived(1));
    // The wait ends with the step that brings the first visitor, so finding the full count here
    // shows that the whole group steps out in one step. The bus is back at its parking place by
    // then as well.
    EXPECT_EQ(arrivalTimes.size(), c.visitors);
    EXPECT_EQ(respawn.boat->transform().position(), RespawnController::kParkedBus);
    // They stand around the stop, each at its own whole-number offset, before they start walking.
    for (HumanController* human : world.document().activeHumanList) {
        const platform::Vector3 offset = human->transform().position() - ParkWorld::kBusStop;
        for (float axis : {offset.x, offset.z}) {
            EXPECT_EQ(axis, std::floor(axis));
            EXPECT_GE(axis, -10.f);
            EXPECT_LE(axis, 9.f);
        }
        EXPECT_EQ(human->eHumanState, EHumanState::Init);
    }
    // After another drive's length the count must be the same, so the group was not let out twice.
    world.RunFor(RespawnController::kDriveSeconds);
    EXPECT_EQ(arrivalTimes.size(), c.visitors);
}

// The three cases fit 1 + 4 * (level - 1): 1, 9 and 13 visitors. The look changes between 9, still
// small, and 13, large.
INSTANTIATE_TEST_SUITE_P(SizeLevels, BusGroupTest,
                         ::testing::Values(GroupCase{1, 1, false}, GroupCase{3, 9, false},
                                           GroupCase{4, 13, true}));

TEST_F(RespawnControllerTest, AnExtraGroupArrivesFiveSecondsAfterItIsSentWhateverTheTimerDoes) {
    respawn.Init();
    world.RunFor(10.0);
    ASSERT_EQ(arrivalTimes.size(), 1u);
    const double sent = world.now();
    respawn.MakeHuman(5);
    ASSERT_TRUE(RunUntilArrived(6));
    // Entry 0 is the visitor of the regular bus, so entries 1 to 5 are the extra group. It is sent
    // at about 10 seconds and due at about 15, and equal first and last times show that it arrives
    // together.
    EXPECT_NEAR(arrivalTimes[1] - sent, RespawnController::kDriveSeconds, 2 * kFrame);
    EXPECT_EQ(arrivalTimes[5], arrivalTimes[1]);
}

TEST_F(RespawnControllerTest, FillingThePoolMakesTwoVisitorsAFrameAndKeepsThemAsleep) {
    // The coroutine runs up to its first pause as soon as it is started, so two visitors exist
    // before any step.
    respawn.StartCoroutine(world.pool().PreloadAsync(20, 2));
    EXPECT_EQ(world.pool().Count(), 2);
    world.engine.Step();
    EXPECT_EQ(world.pool().Count(), 4);
    // From 4 visitors, eight steps reach 20. The other four show that filling stops there.
    for (int frame = 0; frame < 12; ++frame) world.engine.Step();
    EXPECT_EQ(world.pool().Count(), 20);
    EXPECT_EQ(world.document().activeHumanList.Count(), 0u);

    const std::set<std::string> models{"male_1",   "male_2",   "male_3",   "male_4",
                                       "female_1", "female_2", "female_3", "female_4"};
    for (int i = 0; i < 20; ++i) {
        HumanController& human = world.pool().Rent();
        // The template is what visitors are copied from and must not be handed out as one of them.
        EXPECT_NE(&human.gameObject(), world.humanTemplate);
        ASSERT_NE(human.animator, nullptr);
        EXPECT_TRUE(models.count(human.animator->gameObject().name)) << human.animator->gameObject().name;
        EXPECT_FALSE(human.emoji->activeSelf());
    }
    // Renting is what puts a visitor on the active list; while the pool was being filled the list
    // stayed empty.
    EXPECT_EQ(world.document().activeHumanList.Count(), 20u);
}

}  // namespace
