/*
 * Checks the notices and lookups of a ReactiveDictionary, which keeps its entries in the order
 * they were added. The fixture listens to additions, removals, replacements and resets and logs
 * each as a line, and the tests compare that log with the contents read by iterating. Add refuses
 * a key that is present, while Set replaces its value or adds the key if it is new. Lookups must
 * send no notice at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/DisposeBag.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using LaneLevels = platform::ReactiveDictionary<int, std::string>;

// A dictionary with a listener on every kind of notice, writing each one down as a line.
class ReactiveDictionaryNotices : public ::testing::Test {
protected:
    // Each line holds the key, not a position, since entries here are addressed by key.
    void SetUp() override {
        bag.Add(levels.ObserveAdd().Subscribe([this](const LaneLevels::AddEvent& e) {
            log.push_back("add " + std::to_string(e.key) + " " + e.value);
        }));
        bag.Add(levels.ObserveRemove().Subscribe([this](const LaneLevels::RemoveEvent& e) {
            log.push_back("remove " + std::to_string(e.key) + " " + e.value);
        }));
        bag.Add(levels.ObserveReplace().Subscribe([this](const LaneLevels::ReplaceEvent& e) {
            log.push_back("replace " + std::to_string(e.key) + " " + e.oldValue + "->" + e.newValue);
        }));
        bag.Add(levels.ObserveReset().Subscribe([this](platform::Unit) { log.push_back("reset"); }));
    }

    void Fill() {
        // The keys go in unsorted, so that a dictionary which sorted them as 1, 2, 3 would fail
        // the order checks. Key 3 gets "L3", and so on.
        for (int lane : {3, 1, 2}) levels.Add(lane, "L" + std::to_string(lane));
        log.clear();
    }

    // Copies the entries in iteration order, which lets a test compare order as well as content.
    std::vector<std::pair<int, std::string>> Contents() const { return {levels.begin(), levels.end()}; }

    LaneLevels levels;
    std::vector<std::string> log;
    // Declared last so that it is destroyed first and ends the listeners while the log they write
    // to still exists.
    platform::DisposeBag bag;
};

TEST_F(ReactiveDictionaryNotices, AddAnnouncesNewKeysAndRefusesPresentOnes) {
    EXPECT_TRUE(levels.Add(1, "one"));
    // The refused call neither changes the stored "one" nor sends a notice.
    EXPECT_FALSE(levels.Add(1, "again"));
    EXPECT_THAT(log, ElementsAre("add 1 one"));
    EXPECT_EQ(levels.At(1), "one");
    EXPECT_EQ(levels.Count(), 1u);
}

TEST_F(ReactiveDictionaryNotices, SetReplacesAPresentKeyInPlaceAndAddsANewOneAtTheEnd) {
    Fill();
    // Key 1 keeps its place between 3 and 2, because Set changes the value where it stands; the
    // new key 4 goes to the end.
    levels.Set(1, "one");
    levels.Set(4, "four");
    EXPECT_THAT(log, ElementsAre("replace 1 L1->one", "add 4 four"));
    EXPECT_THAT(Contents(), ElementsAre(Pair(3, "L3"), Pair(1, "one"), Pair(2, "L2"), Pair(4, "four")));
}

TEST_F(ReactiveDictionaryNotices, RemoveAnnouncesTheValueAndKeepsTheOrderOfTheRest) {
    Fill();
    EXPECT_TRUE(levels.Remove(1));
    // The key is already gone, so the second call gives false and logs nothing.
    EXPECT_FALSE(levels.Remove(1));
    EXPECT_THAT(log, ElementsAre("remove 1 L1"));
    EXPECT_THAT(Contents(), ElementsAre(Pair(3, "L3"), Pair(2, "L2")));
    EXPECT_FALSE(levels.ContainsKey(1));
}

TEST_F(ReactiveDictionaryNotices, RemovingByTheStoredKeyItselfAnnouncesThatKey) {
    Fill();
    // The key passed in comes from the very entry being removed. The notice must still say 3
    // although that entry no longer exists when it is sent.
    EXPECT_TRUE(levels.Remove(levels.begin()->first));
    EXPECT_THAT(log, ElementsAre("remove 3 L3"));
}

TEST_F(ReactiveDictionaryNotices, ClearEmptiesWithOneResetNotice) {
    Fill();
    levels.Clear();
    // One reset stands for all three entries; no removals are announced.
    EXPECT_THAT(log, ElementsAre("reset"));
    EXPECT_EQ(levels.Count(), 0u);
}

TEST_F(ReactiveDictionaryNotices, LookupsFindPresentKeysOnly) {
    Fill();
    // A marker value, which shows below that a failed lookup leaves the caller's variable as it
    // was.
    std::string value = "untouched";
    EXPECT_TRUE(levels.TryGetValue(2, value));
    EXPECT_EQ(value, "L2");
    value = "untouched";
    EXPECT_FALSE(levels.TryGetValue(9, value));
    EXPECT_EQ(value, "untouched");

    // Checked with ASSERT because the next line dereferences the pointer.
    ASSERT_NE(levels.Find(3), nullptr);
    EXPECT_EQ(*levels.Find(3), "L3");
    EXPECT_EQ(levels.Find(9), nullptr);
    // At throws for a missing key, where Find returns null and TryGetValue returns false.
    EXPECT_THROW(static_cast<void>(levels.At(9)), std::out_of_range);
    EXPECT_THAT(log, IsEmpty());
}

TEST(ReactiveDictionary, AListenerToAdditionsHearsOnlyAdditions) {
    platform::ReactiveDictionary<int, bool> owned;
    std::vector<int> added;
    platform::Disposable handle = owned.ObserveAdd().Subscribe([&](const auto& e) { added.push_back(e.key); });
    owned.Add(5, true);
    // Key 5 is present, so this is a replacement and is not heard. The next call brings the new
    // key 2 and counts as an addition.
    owned.Set(5, false);
    owned.Set(2, true);
    owned.Remove(5);
    owned.Clear();
    EXPECT_THAT(added, ElementsAre(5, 2));
}

}  // namespace
