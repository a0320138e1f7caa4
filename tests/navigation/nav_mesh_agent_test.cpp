#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSurface.h"
#include "tests/navigation/PathChecks.h"

namespace {

using platform::Engine;
using platform::NavBox;
using platform::NavigationSurface;
using platform::NavMeshAgent;
using platform::NavMeshPath;
using platform::Vector3;

constexpr float kStep = 1.f / 60.f;  // the engine's fixed step

// An engine with one agent on a 100 x 100 field around a 30 x 40 pen.
class AgentField : public testing::Test {
protected:
    void SetUp() override {
        surface.MakeCurrent();
        agent.transform().SetPosition(kWest);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step();
    }

    static constexpr Vector3 kWest{-40.f, 0.f, 0.f};
    static constexpr Vector3 kEast{40.f, 0.f, 0.f};
    // Members are built in the order they are declared: surface reads blocked, and agent refers to
    // a component made by engine, so neither pair may be swapped. The pen covers x from -15 to 15
    // and z from -20 to 20.
    std::vector<NavBox> blocked{{{0.f, 0.f, 0.f}, {30.f, 4.f, 40.f}}};
    NavigationSurface surface{{{0.f, 0.f, 0.f}, {100.f, 0.f, 100.f}}, blocked};
    Engine engine;
    NavMeshAgent& agent = engine.CreateGameObject("walker").AddComponent<NavMeshAgent>();
};

TEST_F(AgentField, WalksTheDetourAtItsSpeedAndStopsWithinTheStoppingDistance) {
    agent.speed = 10.f;
    agent.stoppingDistance = 0.5f;
    NavMeshPath path;
    ASSERT_TRUE(agent.CalculatePath(kEast, path));
    const float length = navtest::PathLength(path);
    ASSERT_TRUE(agent.SetDestination(kEast));
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), length, 0.01f);

    // At speed 10 a frame covers about 0.167 units. A path of 94.1 units has 93.6 to walk before
    // the stopping distance, which rounds up to 562 frames.
    const int framesToArrive =
        static_cast<int>(std::ceil((length - agent.stoppingDistance) / (10.f * kStep)));
    // Two frames short of the count, a steady walker still has more than one whole step to go, so
    // rounding cannot turn this into an arrival.
    Frames(framesToArrive - 2);
    EXPECT_GT(agent.remainingDistance(), agent.stoppingDistance) << "not there yet";
    EXPECT_GT(agent.velocity().Magnitude(), 9.9f);
    for (const NavBox& box : blocked) EXPECT_FALSE(box.ContainsOnGround(agent.transform().position()));

    Frames(2);
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
    // Measured from the transform itself, so a remainingDistance that had drifted from the real
    // position would show here.
    EXPECT_LE(Vector3::Distance(agent.transform().position(), agent.destination()), 0.5f + 1e-3f);
    const Vector3 stopped = agent.transform().position();
    Frames(30);
    EXPECT_EQ(agent.transform().position(), stopped) << "an arrived agent stands";
    EXPECT_EQ(agent.velocity().Magnitude(), 0.f);
    EXPECT_FALSE(agent.pathPending());
}

TEST_F(AgentField, ZeroStoppingDistanceEndsExactlyOnTheDestination) {
    agent.speed = 30.f;
    ASSERT_TRUE(agent.SetDestination({-40.f, 0.f, 30.f}));
    // The leg runs 30 units north at x = -40, clear of the pen. 90 frames at speed 30 allow 45
    // units, so the agent must stop by itself and not overshoot.
    Frames(90);
    EXPECT_EQ(agent.remainingDistance(), 0.f);
    EXPECT_NEAR(agent.transform().position().z, 30.f, 1e-3f);
}

TEST_F(AgentField, WithoutAPathTheDistanceIsUnknown) {
    EXPECT_FALSE(agent.hasPath());
    // Infinity keeps a missing path from looking like an arrival when the distance is compared
    // with stoppingDistance.
    EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
    ASSERT_TRUE(agent.SetDestination(kEast));
    EXPECT_TRUE(agent.hasPath());
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
}

TEST_F(AgentField, DestinationInsideThePenStopsOutsideIt) {
    agent.speed = 20.f;
    NavMeshPath path;
    // A destination that cannot be reached still yields true and a usable path; the complete flag
    // is what tells the two apart.
    ASSERT_TRUE(agent.CalculatePath({0.f, 0.f, 0.f}, path));
    EXPECT_FALSE(path.complete);
    ASSERT_TRUE(agent.SetPath(path));
    // 240 frames at speed 20 allow 80 units, while the pen's west wall is 25 units from the start.
    Frames(240);
    // The distance counts to the end of the path, not to the point asked for, so it reaches zero
    // outside the pen.
    EXPECT_EQ(agent.remainingDistance(), 0.f);
    EXPECT_FALSE(blocked.front().ContainsOnGround(agent.transform().position()));
}

TEST_F(AgentField, WarpMovesAtOnceAndDropsThePath) {
    ASSERT_TRUE(agent.SetDestination(kEast));
    ASSERT_TRUE(agent.Warp({30.f, 0.f, 30.f}));
    EXPECT_NEAR(agent.transform().position().x, 30.f, 1e-3f);
    EXPECT_NEAR(agent.transform().position().z, 30.f, 1e-3f);
    EXPECT_FALSE(agent.hasPath());
    Frames(10);
    EXPECT_NEAR(agent.transform().position().x, 30.f, 1e-3f) << "nothing left to walk";
}

TEST_F(AgentField, WarpOffTheSurfaceIsRefusedAndLeavesTheAgent) {
    // The first target is 15 units inside the pen's nearest wall, the second far beyond the
    // ground's edge at x = 50.
    EXPECT_FALSE(agent.Warp({0.f, 0.f, 0.f}));
    EXPECT_FALSE(agent.Warp({500.f, 0.f, 0.f}));
    EXPECT_EQ(agent.transform().position(), kWest);
}

TEST_F(AgentField, SwitchedOffAgentStandsAndForgetsItsPath) {
    ASSERT_TRUE(agent.SetDestination(kEast));
    // A few frames put the agent under way, so the checks below concern a walk that was
    // interrupted.
    Frames(5);
    const Vector3 where = agent.transform().position();
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.velocity().Magnitude(), 0.f);
    Frames(60);
    EXPECT_EQ(agent.transform().position(), where);
    agent.SetEnabled(true);
    Frames(60);
    EXPECT_EQ(agent.transform().position(), where) << "switching back on does not bring the old path back";
}

TEST_F(AgentField, CopiedAgentKeepsItsSettings) {
    agent.speed = 7.f;
    agent.stoppingDistance = 1.5f;
    auto& copy = engine.Instantiate(agent.gameObject());
    const auto* copied = copy.GetComponent<NavMeshAgent>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->speed, 7.f);
    EXPECT_EQ(copied->stoppingDistance, 1.5f);
}

// Where WalkingPlaces has `walker` on the ground (y left 0), or nothing when it is not among them.
std::optional<Vector3> SharedPlace(const NavMeshAgent& walker) {
    for (const NavMeshAgent::GroundPlace& place : NavMeshAgent::WalkingPlaces())
        if (place.agent == &walker) return Vector3{place.x, 0.f, place.z};
    return std::nullopt;
}

// The shared places stand in for asking each walker's transform, so every way a walker moves, starts or stops
// within a frame must show at once, and a move made by other code by the next frame.
TEST_F(AgentField, SharedPlacesFollowEveryMoveStartAndStop) {
    auto& pen = engine.CreateGameObject("pen");
    pen.transform().localPosition = {0.f, 0.f, 30.f};
    auto& other = engine.CreateGameObject("second", &pen.transform()).AddComponent<NavMeshAgent>();
    other.transform().localPosition = {-40.f, 0.f, 0.f};
    engine.Step();
    EXPECT_EQ(SharedPlace(agent), kWest);
    EXPECT_EQ(SharedPlace(other), (Vector3{-40.f, 0.f, 30.f})) << "the world place, under its parent";

    ASSERT_TRUE(agent.Warp({30.f, 0.f, 30.f}));
    const Vector3 warped = agent.transform().position();
    EXPECT_EQ(SharedPlace(agent), (Vector3{warped.x, 0.f, warped.z})) << "a warp in the same frame";
    other.SetEnabled(false);
    EXPECT_FALSE(SharedPlace(other)) << "stopped walking";
    other.SetEnabled(true);
    EXPECT_TRUE(SharedPlace(other));

    ASSERT_TRUE(agent.SetDestination(kEast));
    engine.Step();
    const Vector3 stepped = agent.transform().position();
    EXPECT_NE(stepped, warped);
    EXPECT_EQ(SharedPlace(agent), (Vector3{stepped.x, 0.f, stepped.z})) << "a step";

    pen.transform().localPosition = {0.f, 0.f, 20.f};
    engine.Step();
    EXPECT_EQ(SharedPlace(other), (Vector3{-40.f, 0.f, 20.f})) << "moved by its parent, seen the next frame";
}

TEST(NavMeshAgentWithoutSurface, HasNoPath) {
    // The fixture is not used here because it would make a surface current. The check also relies
    // on surfaces from earlier tests in the same process having cleared themselves when destroyed.
    ASSERT_EQ(NavigationSurface::Current(), nullptr);
    Engine engine;
    auto& agent = engine.CreateGameObject("walker").AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent.SetDestination({1.f, 0.f, 1.f}));
    EXPECT_FALSE(agent.Warp({1.f, 0.f, 1.f}));
    EXPECT_FALSE(agent.hasPath());
}

}  // namespace
