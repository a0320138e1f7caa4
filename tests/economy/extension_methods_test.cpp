/*
 * Checks two helpers: one sets the layer on a whole branch of the scene tree, the other fills
 * numbered placeholders in a text.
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
    // The queue is made inactive before the call, so a walk that visited only active objects would
    // leave its layer at 0.
    queue.SetActive(false);
    ExtensionMethods::ChangeLayersRecursively(lane.transform(), 13);
    EXPECT_EQ(park.layer, 0);
    for (auto* node : {&lane, &counter, &barrier, &queue}) EXPECT_EQ(node->layer, 13) << node->name;
}

}  // namespace

namespace {

TEST(Format, FillsEachPlaceholderWithItsArgumentWithoutRereadingWhatItInserted) {
    EXPECT_EQ(ExtensionMethods::Format("Upgrade the {0} {1} times", {"horse", "10"}), "Upgrade the horse 10 times");
    EXPECT_EQ(ExtensionMethods::Format("{0}{0}", {"a"}), "aa");
    // The inserted "{1}" must stay as text. Replacing in repeated passes over the result would
    // turn it into "x".
    EXPECT_EQ(ExtensionMethods::Format("{0} and {1}", {"{1}", "x"}), "{1} and x") << "an argument is not a format";
    EXPECT_EQ(ExtensionMethods::Format("no places", {"unused"}), "no places");
    // An index too long for an integer and a name that is no number are both left as written,
    // without an exception.
    EXPECT_EQ(ExtensionMethods::Format("{99999999999999999999} {x}", {"a"}), "{99999999999999999999} {x}");
}

}  // namespace
