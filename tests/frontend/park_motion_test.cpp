#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "frontend/AnimalWander.h"
#include "frontend/BusRide.h"
#include "frontend/WalkCycle.h"

namespace {

using frontend::BusRide;
using frontend::GroundArea;
using platform::Vector3;

// A walker's step over one second, sixty frames.
std::vector<frontend::StepPose> Steps(float heading) {
    std::vector<frontend::StepPose> steps;
    for (int frame = 0; frame < 60; ++frame) steps.push_back(frontend::VisitorStep(frame / 60.0, 0.3f, heading));
    return steps;
}

TEST(VisitorStep, HopsAndSwaysWithinItsStepAndFacesItsWay) {
    struct Case {
        float heading;
        bool mirrored;
        float meanLean;  // the lean into the walk, over the swaying
    };
    for (const Case c : {Case{1.f, true, 0.06f}, Case{-1.f, false, -0.06f}, Case{0.f, false, 0.f},
                         Case{0.1f, false, 0.f}}) {
        SCOPED_TRACE(c.heading);
        float lowest = 99.f;
        float highest = -99.f;
        float leanSum = 0.f;
        bool swayedLeft = false;
        bool swayedRight = false;
        for (const auto& step : Steps(c.heading)) {
            EXPECT_EQ(step.mirrored, c.mirrored);
            lowest = std::min(lowest, step.lift);
            highest = std::max(highest, step.lift);
            leanSum += step.lean;
            swayedLeft |= step.lean < c.meanLean - 0.05f;
            swayedRight |= step.lean > c.meanLean + 0.05f;
        }
        EXPECT_GE(lowest, 0.f) << "a step never sinks below the foot";
        EXPECT_LT(lowest, 0.2f) << "its foot comes down in each step";
        EXPECT_GT(highest, 1.f);
        EXPECT_LE(highest, 1.2f);
        EXPECT_TRUE(swayedLeft && swayedRight) << "from foot to foot";
        EXPECT_NEAR(leanSum / 60.f, c.meanLean, 0.03f);
    }
}

TEST(CashierAtWork, MovesOnlyWhileItsLaneBills) {
    bool lifted = false;
    bool turned = false;
    for (int frame = 0; frame < 120; ++frame) {
        const double time = 10.0 + frame / 60.0;
        const frontend::StepPose idle = frontend::CashierAtWork(time, false);
        EXPECT_EQ(idle.lift, 0.f);
        EXPECT_FALSE(idle.mirrored);
        const frontend::StepPose working = frontend::CashierAtWork(time, true);
        EXPECT_GE(working.lift, 0.f);
        EXPECT_LE(working.lift, 0.6f);
        lifted |= working.lift > 0.3f;
        turned |= working.mirrored;
    }
    EXPECT_TRUE(lifted);
    EXPECT_TRUE(turned) << "it turns between the visitor and the till";
}

TEST(AnimalPottering, StaysNearItsSpotStepsPausesAndTurns) {
    constexpr float kReach = 10.f;
    for (const uint32_t seed : {1u, 77u, 123456u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        int movingFrames = 0;
        int turns = 0;
        frontend::WanderPose before = frontend::Pottering(0.0, seed, kReach);
        bool facedRight = before.facingRight;
        Vector3 last = before.offset;
        for (int frame = 1; frame < 60 * 40; ++frame) {
            const frontend::WanderPose pose = frontend::Pottering(frame / 60.0, seed, kReach);
            EXPECT_LE(pose.offset.Magnitude(), kReach + 1e-3f);
            EXPECT_EQ(pose.offset.y, 0.f);
            EXPECT_LT(Vector3::Distance(pose.offset, last), 1.f) << "it steps, never jumps, at frame " << frame;
            if (!pose.moving && !before.moving) {
                EXPECT_EQ(pose.offset, last) << "a pause stands still";
            }
            before = pose;
            movingFrames += pose.moving ? 1 : 0;
            turns += pose.facingRight != facedRight ? 1 : 0;
            facedRight = pose.facingRight;
            last = pose.offset;
        }
        // Steps take 1.5 s of every 4: a bit over a third of the time.
        EXPECT_NEAR(movingFrames / (60.0 * 40.0), 0.375, 0.05);
        EXPECT_GE(turns, 2);
    }
    EXPECT_NE(frontend::Pottering(3.0, 1u, kReach).offset, frontend::Pottering(3.0, 2u, kReach).offset)
        << "a herd does not potter in step";
}

TEST(KeepInside, HoldsADrawnAnimalInsideItsEnclosure) {
    const GroundArea paddock{-370.f, -240.f, 55.f, 125.f};
    struct Case {
        Vector3 at;
        Vector3 kept;
    };
    const std::vector<Case> cases{
        {{-300.f, 0.f, 90.f}, {-300.f, 0.f, 90.f}},    // well inside: left alone
        {{-380.f, 2.f, 90.f}, {-361.f, 2.f, 90.f}},    // past the left fence: back by the margin, height kept
        {{-200.f, 0.f, 200.f}, {-249.f, 0.f, 116.f}},  // past a corner
        {{-365.f, 0.f, 60.f}, {-361.f, 0.f, 64.f}},    // inside, but its feet would stick out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frontend::KeepInside(c.at, paddock, 9.f), c.kept);
    }
    const GroundArea narrow{0.f, 10.f, 0.f, 100.f};
    EXPECT_EQ(frontend::KeepInside({-5.f, 0.f, 50.f}, narrow, 9.f), (Vector3{5.f, 0.f, 50.f}))
        << "an area narrower than the animal keeps it in the middle";
}

// The park drives the bus from its parking place to the stop in a straight line and parks it again the moment
// it arrives; the drawn bus follows along the road, halts, and drives off.
TEST(BusRide, DrivesInAlongTheRoadHaltsAndLeaves) {
    const Vector3 parked{-800.f, 0.f, 550.f};
    const Vector3 stop{-170.f, 0.f, 420.f};
    BusRide ride(parked, stop);
    EXPECT_FALSE(ride.Follow(parked, 0.0)) << "parked and not leaving: nothing drawn";

    float lastX = -10'000.f;
    for (int step = 0; step <= 10; ++step) {
        const Vector3 bus = Vector3::Lerp(parked, stop, static_cast<float>(step) / 10.f);
        if (bus == parked) continue;
        const auto place = ride.Follow(bus, 1.0 + step * 0.5);
        ASSERT_TRUE(place);
        EXPECT_FLOAT_EQ(place->at.z, stop.z) << "the road runs level with the stop";
        EXPECT_GT(place->at.x, lastX);
        EXPECT_LE(place->at.x, stop.x);
        EXPECT_FALSE(place->doorOpen);
        lastX = place->at.x;
    }
    EXPECT_FLOAT_EQ(lastX, stop.x);

    const double arrived = 7.0;
    auto place = ride.Follow(parked, arrived);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->at, stop);
    EXPECT_TRUE(place->doorOpen);
    place = ride.Follow(parked, arrived + BusRide::kHaltSeconds - 0.01);
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->doorOpen) << "it waits with its door open while the visitors step out";

    lastX = stop.x;
    for (double since = BusRide::kHaltSeconds + 0.1; since < BusRide::kHaltSeconds + BusRide::kLeaveSeconds;
         since += 0.5) {
        place = ride.Follow(parked, arrived + since);
        ASSERT_TRUE(place) << since;
        EXPECT_FALSE(place->doorOpen);
        EXPECT_GT(place->at.x, lastX) << "driving on along the road";
        lastX = place->at.x;
    }
    EXPECT_FALSE(ride.Follow(parked, arrived + BusRide::kHaltSeconds + BusRide::kLeaveSeconds));
    EXPECT_FALSE(ride.Follow(parked, arrived + 30.0)) << "gone until the next trip";

    // The next trip, even one setting off while the last bus still leaves, is drawn on its way in.
    place = ride.Follow(Vector3::Lerp(parked, stop, 0.5f), 50.0);
    ASSERT_TRUE(place);
    EXPECT_LT(place->at.x, stop.x);
}

}  // namespace
