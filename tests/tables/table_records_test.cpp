/*
 * Loads the sample tables through the shared TableManager and checks what a record carries over
 * when it is built, copied, cloned or given saved state. The TableRecords fixture writes the table
 * files and runs Init, then the tests fetch rows by key. Item records get their own tests because
 * a copy gains a new identity and its own animal record. Four other record types share two typed
 * tests, with a Progress specialisation giving each type the same set of helpers. Several tests
 * write into loaded rows of the one manager, and SetUp calls Init again before each fixture test.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/engine/Clock.h"
#include "tables/TableManager.h"
#include "tests/tables/ContentFolder.h"
#include "tests/tables/SampleTables.h"

namespace {

// Records made from the sample tables, with TableManager holding them (item copies look up the zoo table).
class TableRecords : public testing::Test {
protected:
    // The tables have to be written before Init is called. The callback is empty and the tests
    // read rows straight after SetUp, so they count on the tables being filled when Init returns.
    void SetUp() override {
        WriteSampleTables(folder);
        manager.Init([] {});
    }
    // Undoes the pin set by the owned-copy test. It stands here rather than in that test so that
    // it also runs when an ASSERT leaves the test body early.
    void TearDown() override { platform::Clock::Unpin(); }

    // GoogleTest builds a new fixture object for each test, so each one gets its own folder, while
    // the manager reference below leads to the same object every time.
    ContentFolder folder;
    TableManager& manager = Singleton<TableManager>::Instance();
};

// Accepts lower-case hex digits in groups of 8, 4, 4, 4 and 12 with hyphens between them.
// regex_match must cover the whole text, so an empty string, upper-case digits or surrounding
// braces all fail.
bool IsGuidText(const std::string& text) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, guid);
}

// Uses plain TEST, so no tables are loaded for it here. An item starts at level 1 and count 1,
// whereas a diamond shop record starts at level 0.
TEST(TableRecordStart, ParameterlessConstructorsStartAtTheRunTimeStartingValues) {
    const ItemTable::Data item;
    EXPECT_EQ(item.level, 1);
    EXPECT_EQ(item.count, 1);
    EXPECT_EQ(item.instanceid, "");
    EXPECT_EQ(item.fieldshopgettime, 0);
    EXPECT_EQ(item.zooTable, nullptr);
    EXPECT_EQ(ShopTable::Data().endtime, 0);
    EXPECT_FALSE(ShopTable::Data().buycash);
    EXPECT_EQ(DiamondShopTable::Data().level, 0);
    EXPECT_FALSE(QuestTable::Data().IsGet);
    EXPECT_FALSE(SequenceTable::Data().isDone);
}

// Item 7 points at animal 3 and item 8 at a deer, while item 9 has no animal and keeps a null
// pointer. The pointer comparison shows that the item holds a separate object, not the zoo table's
// row.
TEST_F(TableRecords, LoadedZooItemsHoldTheirOwnCopyOfTheAnimal) {
    const auto& horseItem = manager.ItemTable->at(7);
    const auto& horse = manager.ZooTable->at(3);
    ASSERT_NE(horseItem->zooTable, nullptr);
    EXPECT_NE(horseItem->zooTable, horse);
    EXPECT_EQ(horseItem->zooTable->key, 3);
    EXPECT_EQ(horseItem->zooTable->name, "horse_model");
    EXPECT_EQ(horseItem->zooTable->type, EZooType::Horse);
    // Written through the item's copy. If the item shared the zoo row, the next check would read
    // 999 instead of 100.
    horseItem->zooTable->initcost = 999;
    EXPECT_EQ(horse->initcost, 100);
    EXPECT_EQ(manager.ItemTable->at(8)->zooTable->type, EZooType::Deer);
    EXPECT_EQ(manager.ItemTable->at(9)->zooTable, nullptr);
}

// The copy constructor turns a table row into an owned item: it takes the columns but not the
// run-time values. The source is set to level 12, count 4 and happypoint 3, and both copies must
// still come out with 1, 1 and 0.
TEST_F(TableRecords, OwnedItemCopiesGetTheirOwnIdentityAndStartFresh) {
    // Pinned before the copies are made, because the copy constructor stamps fieldshopgettime from
    // the clock and the test compares it exactly.
    platform::Clock::Pin(1'700'000'000'123);
    // Must be a reference: taking the row by value would already run the copy constructor under
    // test, and the changes below would miss the loaded row.
    auto& horseItem = *manager.ItemTable->at(7);
    horseItem.level = 12;
    horseItem.count = 4;
    horseItem.happypoint = 3;
    horseItem.instanceid = "template";

    const ItemTable::Data first(horseItem);
    const ItemTable::Data second(horseItem);
    for (const auto* copy : {&first, &second}) {
        EXPECT_EQ(copy->key, 7);
        EXPECT_EQ(copy->key_id, 7);
        EXPECT_EQ(copy->name, "item_horse");
        EXPECT_EQ(copy->sprite, "horse_icon");
        EXPECT_EQ(copy->tablekey, 3);
        EXPECT_EQ(copy->level, 1);
        EXPECT_EQ(copy->count, 1);
        EXPECT_EQ(copy->happypoint, 0);
        EXPECT_EQ(copy->fieldshopgettime, 1'700'000'000'123);
        EXPECT_TRUE(IsGuidText(copy->instanceid)) << copy->instanceid;
        ASSERT_NE(copy->zooTable, nullptr);
        EXPECT_EQ(copy->zooTable->name, "horse_model");
        // Together with the next check this proves a third object: neither the source item's
        // animal nor the zoo table's row.
        EXPECT_NE(copy->zooTable, horseItem.zooTable);
        EXPECT_NE(copy->zooTable, manager.ZooTable->at(3));
    }
    // Two copies of one row must differ in identity, and they must not share an animal either.
    EXPECT_NE(first.instanceid, second.instanceid);
    EXPECT_NE(first.zooTable, second.zooTable);
    EXPECT_EQ(ItemTable::Data(*manager.ItemTable->at(9)).zooTable, nullptr);
}

// Covers the case where looking up tablekey 42 in the zoo table finds nothing. The copy then takes
// its animal from the source item, again as a new object, so the name survives but the pointer
// differs.
TEST_F(TableRecords, AHandMadeAnimalItemWhoseAnimalIsNotLoadedCopiesItsOwnAnimal) {
    ItemTable::Data handMade;
    handMade.type = EItemType::Zoo;
    handMade.tablekey = 42;
    handMade.zooTable = std::make_shared<ZooTable::Data>();
    handMade.zooTable->name = "penguin_model";
    const ItemTable::Data owned(handMade);
    ASSERT_NE(owned.zooTable, nullptr);
    EXPECT_NE(owned.zooTable, handMade.zooTable);
    EXPECT_EQ(owned.zooTable->name, "penguin_model");
}

// SetData takes the five run-time values and leaves the columns alone: key_id stays 7 although the
// saved record says 99. Clone differs from the copy constructor in keeping instanceid and level
// instead of starting fresh.
TEST_F(TableRecords, ItemSetDataAndCloneKeepOwnedState) {
    ItemTable::Data saved;
    saved.instanceid = "saved-id";
    saved.level = 5;
    saved.count = 6;
    saved.happypoint = 7;
    saved.fieldshopgettime = 8;
    saved.key_id = 99;
    ItemTable::Data owned(*manager.ItemTable->at(7));
    owned.SetData(saved);
    EXPECT_EQ(owned.instanceid, "saved-id");
    EXPECT_EQ(owned.level, 5);
    EXPECT_EQ(owned.count, 6);
    EXPECT_EQ(owned.happypoint, 7);
    EXPECT_EQ(owned.fieldshopgettime, 8);
    EXPECT_EQ(owned.key_id, 7);
    EXPECT_EQ(owned.name, "item_horse");

    const auto clone = owned.Clone();
    EXPECT_EQ(clone->instanceid, "saved-id");
    EXPECT_EQ(clone->level, 5);
    EXPECT_EQ(clone->key_id, 7);
    EXPECT_EQ(clone->desc, "horse_desc");
    // Clone shares the animal pointer, unlike the copy constructor, so a change made through one
    // item's animal shows in the other.
    EXPECT_EQ(clone->zooTable, owned.zooTable);
}

TEST_F(TableRecords, ZooAndAttendCopiesKeepEveryColumn) {
    const ZooTable::Data deer(*manager.ZooTable->at(1));
    EXPECT_EQ(deer.key, 1);
    EXPECT_EQ(deer.name, "deer_model");
    EXPECT_EQ(deer.initcost, 250);
    EXPECT_EQ(deer.type, EZooType::Deer);
    const auto day = manager.AttendTable->at(2)->Clone();
    EXPECT_EQ(day->key, 2);
    EXPECT_EQ(day->itemkey, 10);
    EXPECT_EQ(day->count, 10);
}

// Progress records: the copy constructor copies the columns only, SetData the progress only, Clone both.
template <typename Record>
struct Progress;

// The primary template is only declared, so adding a record type to the typed tests without a
// specialisation fails to compile. Each specialisation needs Loaded, Mark, Marked, AtStart and
// SameColumns.
template <>
struct Progress<ShopTable::Data> {
    // Hands out a shared pointer to the row, so Mark on the result changes the loaded row itself.
    static std::shared_ptr<ShopTable::Data> Loaded(TableManager& m) { return m.ShopTable->at(2); }
    // The marked values must differ from the starting ones, or Marked and AtStart could both hold
    // and the tests would prove nothing.
    static void Mark(ShopTable::Data& r) {
        r.endtime = 12345;
        r.buycash = true;
    }
    static bool Marked(const ShopTable::Data& r) { return r.endtime == 12345 && r.buycash; }
    static bool AtStart(const ShopTable::Data& r) { return r.endtime == 0 && !r.buycash; }
    // Leaves out endtime and buycash on purpose: two records with equal columns but different
    // progress must compare as the same. A new column belongs in this list, a new progress field
    // in the three helpers above.
    static bool SameColumns(const ShopTable::Data& a, const ShopTable::Data& b) {
        return a.key == b.key && a.paytype == b.paytype && a.tabtype == b.tabtype && a.isshop == b.isshop &&
               a.name == b.name && a.desc == b.desc && a.image == b.image && a.reward == b.reward &&
               a.limitkey == b.limitkey && a.issale == b.issale;
    }
};

template <>
struct Progress<DiamondShopTable::Data> {
    static std::shared_ptr<DiamondShopTable::Data> Loaded(TableManager& m) {
        return m.DiamondShopTable->at(2);
    }
    static void Mark(DiamondShopTable::Data& r) { r.level = 4; }
    static bool Marked(const DiamondShopTable::Data& r) { return r.level == 4; }
    static bool AtStart(const DiamondShopTable::Data& r) { return r.level == 0; }
    static bool SameColumns(const DiamondShopTable::Data& a, const DiamondShopTable::Data& b) {
        return a.key == b.key && a.name == b.name && a.initcost == b.initcost;
    }
};

template <>
struct Progress<QuestTable::Data> {
    static std::shared_ptr<QuestTable::Data> Loaded(TableManager& m) { return m.QuestTable->at(1); }
    static void Mark(QuestTable::Data& r) {
        r.count = 2;
        r.IsGet = true;
    }
    static bool Marked(const QuestTable::Data& r) { return r.count == 2 && r.IsGet; }
    static bool AtStart(const QuestTable::Data& r) { return r.count == 0 && !r.IsGet; }
    // count and IsGet are progress and stay out of the comparison, while needcount is a column and
    // is compared.
    static bool SameColumns(const QuestTable::Data& a, const QuestTable::Data& b) {
        return a.key == b.key && a.name == b.name && a.type == b.type && a.dailytype == b.dailytype &&
               a.daily == b.daily && a.needcount == b.needcount && a.reward == b.reward &&
               a.itemkey == b.itemkey;
    }
};

template <>
struct Progress<SequenceTable::Data> {
    static std::shared_ptr<SequenceTable::Data> Loaded(TableManager& m) { return m.SequenceTable->at(1); }
    static void Mark(SequenceTable::Data& r) {
        r.count = 9;
        r.isDone = true;
    }
    static bool Marked(const SequenceTable::Data& r) { return r.count == 9 && r.isDone; }
    static bool AtStart(const SequenceTable::Data& r) { return r.count == 0 && !r.isDone; }
    // Here count and isDone are the progress, so only needcount and rewardcount are compared among
    // the counts.
    static bool SameColumns(const SequenceTable::Data& a, const SequenceTable::Data& b) {
        return a.key == b.key && a.name == b.name && a.type == b.type && a.needcount == b.needcount &&
               a.rewardcount == b.rewardcount && a.itemkey == b.itemkey;
    }
};

// Carries the record type for the typed tests. Its base depends on TypeParam inside them, which is
// why they reach the fixture through this->manager.
template <typename Record>
class ProgressRecords : public TableRecords {};

using ProgressTypes =
    testing::Types<ShopTable::Data, DiamondShopTable::Data, QuestTable::Data, SequenceTable::Data>;
TYPED_TEST_SUITE(ProgressRecords, ProgressTypes);

// The loaded row is marked before the copy is made, so a copy at its starting values shows that
// the constructor dropped the progress.
TYPED_TEST(ProgressRecords, CopyConstructorCopiesColumnsButNotProgress) {
    using P = Progress<TypeParam>;
    const auto loaded = P::Loaded(this->manager);
    P::Mark(*loaded);
    const TypeParam copy(*loaded);
    EXPECT_TRUE(P::SameColumns(copy, *loaded));
    EXPECT_TRUE(P::AtStart(copy));
}

TYPED_TEST(ProgressRecords, SetDataTakesProgressOnlyAndCloneTakesEverything) {
    using P = Progress<TypeParam>;
    const auto loaded = P::Loaded(this->manager);
    // A default record with only its progress marked, so its columns differ from those of the
    // loaded row. That difference is what lets the later check notice SetData copying columns.
    TypeParam saved;
    P::Mark(saved);
    loaded->SetData(saved);
    EXPECT_TRUE(P::Marked(*loaded));
    EXPECT_FALSE(P::SameColumns(*loaded, saved));  // the columns stay the loaded ones
    const auto clone = loaded->Clone();
    // Compares pointers: the clone has to be a new object, not another handle to the loaded row.
    EXPECT_NE(clone, loaded);
    EXPECT_TRUE(P::SameColumns(*clone, *loaded));
    EXPECT_TRUE(P::Marked(*clone));
}

}  // namespace
