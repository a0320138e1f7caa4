/*
 * Checks that changing the layer of one node changes its whole subtree, children of children
 * included, and leaves the node's parent alone.
 */
#include <gtest/gtest.h>

#include "economy/ExtensionMethods.h"
#include "platform/engine/Engine.h"

namespace {

TEST(ChangeLayersRecursively, ReachesEveryNodeBelowButNotTheParentAbove) {
    platform::Engine engine;
    auto& park = engine.CreateGameObject("park");
    auto& lane = engine.CreateGameObject("lane", &park.transform());
    auto& counter = engine.CreateGameObject("counter", &lane.transform());
    auto& barrier = engine.CreateGameObject("barrier", &counter.transform());
    auto& queue = engine.CreateGameObject("queue", &lane.transform());
    // An inactive child must get the new layer too, or it would appear on the old one when
    // activated.
    queue.SetActive(false);
    ExtensionMethods::ChangeLayersRecursively(lane.transform(), 13);
    EXPECT_EQ(park.layer, 0);
    for (auto* node : {&lane, &counter, &barrier, &queue}) EXPECT_EQ(node->layer, 13) << node->name;
}

}  // namespace
