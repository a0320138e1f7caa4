/*
 * Checks which notices a ReactiveCollection sends for each change, and in what state listeners
 * find the list. The fixture subscribes to additions, removals, replacements and resets and turns
 * each notice into a line of text, so a test can compare the whole sequence at once. A test
 * usually calls Fill, makes its change and then looks at both the log and the contents. Comparing
 * the full log also proves that no extra notice was sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/DisposeBag.h"
#include "platform/reactive/ReactiveCollection.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lanes = platform::ReactiveCollection<std::string>;

// A list with a listener on every kind of notice, writing each one down as a line.
class ReactiveCollectionNotices : public ::testing::Test {
protected:
    // The bag keeps the subscriptions alive for the length of the test; a handle that is dropped
    // ends its subscription at once.
    void SetUp() override {
        bag.Add(lanes.ObserveAdd().Subscribe(
            [this](const Lanes::AddEvent& e) { log.push_back("add " + std::to_string(e.index) + " " + e.value); }));
        bag.Add(lanes.ObserveRemove().Subscribe([this](const Lanes::RemoveEvent& e) {
            log.push_back("remove " + std::to_string(e.index) + " " + e.value);
        }));
        bag.Add(lanes.ObserveReplace().Subscribe([this](const Lanes::ReplaceEvent& e) {
            log.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + "->" + e.newValue);
        }));
        bag.Add(lanes.ObserveReset().Subscribe([this](platform::Unit) { log.push_back("reset"); }));
    }

    // Adds three lanes and then clears the log, so tests see only the notices of their own
    // changes. The listeners stay subscribed.
    void Fill() {
        for (const char* lane : {"a", "b", "c"}) lanes.Add(lane);
        log.clear();
    }

    std::vector<std::string> Contents() const { return {lanes.begin(), lanes.end()}; }

    Lanes lanes;
    std::vector<std::string> log;
    // Declared last and so destroyed first: the listeners, which write to the log, end before the
    // log and the list go away.
    platform::DisposeBag bag;
};

TEST_F(ReactiveCollectionNotices, AddAppendsAndAnnouncesIndexAndValue) {
    lanes.Add("a");
    lanes.Add("b");
    EXPECT_THAT(log, ElementsAre("add 0 a", "add 1 b"));
    EXPECT_EQ(lanes.Count(), 2u);
    EXPECT_EQ(lanes[1], "b");
}

TEST_F(ReactiveCollectionNotices, RemoveAnnouncesWhereTheValueWasAndKeepsTheRestInOrder) {
    Fill();
    lanes.RemoveAt(1);
    EXPECT_THAT(log, ElementsAre("remove 1 b"));
    EXPECT_THAT(Contents(), ElementsAre("a", "c"));

    // Removal by value reports the index at that moment. After "b" has gone, "c" stands at 1, not
    // at 2. A value that is not found gives false and no notice.
    EXPECT_TRUE(lanes.Remove("c"));
    EXPECT_FALSE(lanes.Remove("missing"));
    EXPECT_THAT(log, ElementsAre("remove 1 b", "remove 1 c"));
    EXPECT_THAT(Contents(), ElementsAre("a"));
}

TEST_F(ReactiveCollectionNotices, SetReplacesInPlaceAndAnnouncesOldAndNew) {
    Fill();
    lanes.Set(0, "x");
    // Setting an equal value still sends a notice; unlike ReactiveProperty, the collection does
    // not compare old and new.
    lanes.Set(0, "x");
    EXPECT_THAT(log, ElementsAre("replace 0 a->x", "replace 0 x->x"));
    EXPECT_THAT(Contents(), ElementsAre("x", "b", "c"));
}

TEST_F(ReactiveCollectionNotices, ClearEmptiesWithOneResetNotice) {
    Fill();
    lanes.Clear();
    // Three elements go, but no removal is announced for them. A listener that tracks contents
    // must handle the reset as well.
    EXPECT_THAT(log, ElementsAre("reset"));
    EXPECT_EQ(lanes.Count(), 0u);
}

TEST_F(ReactiveCollectionNotices, BadIndexThrowsAndChangesNothing) {
    Fill();
    // Index 3 is the first one past a list of three, so this tests the very edge of the range.
    const std::vector<std::function<void()>> misuses = {
        [this] { lanes.RemoveAt(3); },
        [this] { lanes.Set(3, "x"); },
        [this] { static_cast<void>(lanes[3]); },
    };
    for (const auto& misuse : misuses) EXPECT_THROW(misuse(), std::out_of_range);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(Contents(), ElementsAre("a", "b", "c"));
}

TEST_F(ReactiveCollectionNotices, ListenersSeeTheListAsItIsAfterTheChange) {
    // This vector is destroyed before the fixture's bag ends the two listeners that refer to it,
    // so the list must not change after the test body.
    std::vector<std::size_t> countsSeen;
    bag.Add(lanes.ObserveAdd().Subscribe([&](const Lanes::AddEvent&) { countsSeen.push_back(lanes.Count()); }));
    bag.Add(lanes.ObserveRemove().Subscribe([&](const Lanes::RemoveEvent&) { countsSeen.push_back(lanes.Count()); }));
    lanes.Add("a");
    lanes.RemoveAt(0);
    // One after the addition and zero after the removal: the list is changed first and announced
    // afterwards.
    EXPECT_THAT(countsSeen, ElementsAre(1u, 0u));
}

TEST(ReactiveCollection, AListenerToAdditionsHearsOnlyAdditions) {
    platform::ReactiveCollection<int> visitors;
    std::vector<int> added;
    platform::Disposable handle =
        visitors.ObserveAdd().Subscribe([&](const auto& e) { added.push_back(e.value); });
    visitors.Add(7);
    visitors.Add(8);
    // The new value 9 arrives as a replacement, so a listener to additions does not hear it.
    visitors.Set(0, 9);
    visitors.RemoveAt(1);
    visitors.Clear();
    EXPECT_THAT(added, ElementsAre(7, 8));
}

}  // namespace
