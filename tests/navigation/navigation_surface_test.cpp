/*
 * Checks path finding straight on a NavigationSurface, without an agent or engine. Most tests
 * build a Field, ask for a path or a nearby point, and compare the corners with distances worked
 * out from the pen's walls at x = -15 and 15 and z = -20 and 20. The rest cover ground that leaves
 * nothing to walk on and the pointer to the current surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/navigation/NavigationSurface.h"
#include "tests/navigation/PathChecks.h"

namespace {

using platform::NavBox;
using platform::NavigationSurface;
using platform::NavMeshPath;
using platform::Vector3;

// A 100 x 100 field with a 30 x 40 pen in the middle, straight across the line from west to east.
struct Field {
    // The surface is built from the two members above it, so it has to stay declared last.
    NavBox ground{{0.f, 0.f, 0.f}, {100.f, 0.f, 100.f}};
    std::vector<NavBox> blocked{{{0.f, 0.f, 0.f}, {30.f, 4.f, 40.f}}};
    NavigationSurface surface{ground, blocked};
};

// The length limit comes to 2 * 32.02 + 30 + 4 = 98.03: the tightest way round the pen is about
// 94.03, and four units of slack are allowed. A detour that wandered would fail even if it avoided
// the pen.
TEST(NavigationSurface, PathGoesAroundABlockedBox) {
    Field field;
    NavMeshPath path;
    ASSERT_TRUE(field.surface.FindPath({-40.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, path));
    EXPECT_TRUE(path.complete);
    EXPECT_GT(path.corners.size(), 2u) << "a straight line would cross the pen";
    navtest::ExpectPathAvoids(path, field.blocked);
    EXPECT_NEAR(path.corners.front().x, -40.f, 0.5f);
    EXPECT_NEAR(path.corners.back().x, 40.f, 0.5f);
    // Around the pen's short side: two legs of about sqrt(25^2 + 20^2) and the 30 along the side.
    EXPECT_LT(navtest::PathLength(path), 2.f * std::hypot(25.f, 20.f) + 30.f + 4.f);
}

TEST(NavigationSurface, RepeatedWalksBetweenTheSamePlacesGiveTheSamePath) {
    Field field;
    NavMeshPath first;
    NavMeshPath again;
    ASSERT_TRUE(field.surface.FindPath({-40.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, first));
    ASSERT_TRUE(field.surface.FindPath({-40.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, again));
    ASSERT_EQ(first.corners.size(), again.corners.size());
    for (std::size_t i = 0; i < first.corners.size(); ++i) EXPECT_EQ(first.corners[i], again.corners[i]);
    // A nearby start shares the cached corridor but still starts where it was asked to.
    NavMeshPath shifted;
    ASSERT_TRUE(field.surface.FindPath({-42.f, 0.f, 3.f}, {40.f, 0.f, 0.f}, shifted));
    // The tolerance of 0.5 is smaller than the shifts of 2 in x and 3 in z, so a path that began
    // at the earlier start would fail.
    EXPECT_NEAR(shifted.corners.front().x, -42.f, 0.5f);
    EXPECT_NEAR(shifted.corners.front().z, 3.f, 0.5f);
    navtest::ExpectPathAvoids(shifted, field.blocked);
}

TEST(NavigationSurface, DestinationInsideABoxEndsAtTheNearestReachablePoint) {
    Field field;
    NavMeshPath path;
    // The point lies 5 units inside the west wall and at least 20 from the others, so the nearest
    // free ground is to the west.
    ASSERT_TRUE(field.surface.FindPath({-40.f, 0.f, 0.f}, {-10.f, 0.f, 0.f}, path));
    // FindPath returns true for a partial path as well, so callers have to read complete to learn
    // whether the destination was reached.
    EXPECT_FALSE(path.complete);
    navtest::ExpectPathAvoids(path, field.blocked);
    // The pen's west wall is at x = -15; the walker stops just outside it.
    EXPECT_NEAR(path.corners.back().x, -16.f, 1.f);
    EXPECT_NEAR(path.corners.back().z, 0.f, 1.f);
}

TEST(NavigationSurface, StartOffTheSurfaceHasNoPath) {
    Field field;
    NavMeshPath path;
    EXPECT_FALSE(field.surface.FindPath({0.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, path))
        << "the start is deep in the pen";
    EXPECT_FALSE(field.surface.FindPath({300.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, path))
        << "the start is off the ground";
    // Neither failed search leaves corners behind that a caller could mistake for a path.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavigationSurface, SamplePositionFindsTheSurfaceWithinReach) {
    Field field;
    Vector3 hit;
    // This point is free ground already, so the answer is the point itself.
    ASSERT_TRUE(field.surface.SamplePosition({-30.f, 0.f, 10.f}, 1.f, hit));
    EXPECT_NEAR(hit.x, -30.f, 0.01f);
    EXPECT_NEAR(hit.z, 10.f, 0.01f);
    EXPECT_FALSE(field.surface.SamplePosition({-5.f, 0.f, 0.f}, 2.f, hit)) << "10 units inside the pen";
}

TEST(NavigationSurface, GroundWithoutAreaIsRefused) {
    // No extent in x, although z has 50 units.
    const NavBox flat{{0.f, 0.f, 0.f}, {0.f, 0.f, 50.f}};
    EXPECT_THROW(NavigationSurface(flat, {}), std::runtime_error);
    // Ground fully covered leaves nothing to walk on.
    const NavBox ground{{0.f, 0.f, 0.f}, {50.f, 0.f, 50.f}};
    // The cover reaches 5 units past the ground on each side, so no strip is left along the edges.
    const std::vector<NavBox> cover{{{0.f, 0.f, 0.f}, {60.f, 1.f, 60.f}}};
    EXPECT_THROW(NavigationSurface(ground, cover), std::runtime_error);
}

// Current hands out a plain pointer, which would dangle if a destroyed surface stayed current.
// Leaving the inner block destroys the field and must reset it to null.
TEST(NavigationSurface, CurrentSurfaceIsForgottenWhenItGoes) {
    {
        Field field;
        field.surface.MakeCurrent();
        EXPECT_EQ(NavigationSurface::Current(), &field.surface);
    }
    EXPECT_EQ(NavigationSurface::Current(), nullptr);
}

}  // namespace
