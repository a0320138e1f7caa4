/*
 * Plays a game, saves it and loads it again with tables that lack some entries, to check that
 * saved records which cannot be used move to a key ending in ".stale" and come back once a table
 * has them again. NextRun picks the tables for a run and LoadData then reads the file, so the two
 * go in that order. The parameterized tests instead write one malformed record by hand and expect
 * a starting state with that record set aside. The last test covers a set-aside key that already
 * holds something of another type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/player/SaveWorld.h"

namespace {

// Tables of a later version that dropped item 2, quest 2, shop entry 2, diamond upgrade 1 and milestone 1:
// exactly the ones PlayFarIntoTheGame gives progress in, besides others.
SaveWorld::Tables TablesWithoutSome() {
    // A table that lacks one entry is a different case from a table that is null; the null case
    // has its own test further down.
    auto tables = SaveWorld::MakeTables();
    tables.items->erase(2);
    tables.quests->erase(2);
    tables.shop->erase(2);
    tables.upgrades->erase(1);
    tables.milestones->erase(1);
    return tables;
}

// Starts each test with a played game whose groups have been saved, so a test only has to choose
// the tables of the next run and load.
class SetAsideTest : public SaveWorld {
protected:
    void SetUp() override {
        PlayFarIntoTheGame();
        // Taken from the game in memory before anything is loaded back, so it is an independent
        // record of what a complete reload must give.
        played = Describe();
        // Saving goes group by group through the numbers 0 to 15. The same bound stands in two
        // tests below, so a group added beyond 15 needs all three loops changed.
        for (int type = 0; type <= 15; ++type) Controller().SavePlayer(static_cast<ESaveType>(type));
    }

    std::map<std::string, std::string> played;
};

TEST_F(SetAsideTest, EntriesTheTablesLackAreKeptUnderTheirOwnKeys) {
    // NextRun has to come before LoadData, because the load decides against the tables in force
    // which records to set aside.
    NextRun(TablesWithoutSome());
    LoadData();

    // Items are stored per instance, not per table entry, so two of them can share key_id 1. Both
    // stay, and only the one made from item 2 goes.
    ASSERT_EQ(Player().useritems.size(), 2u);
    for (const auto& [id, item] : Player().useritems) EXPECT_EQ(item->key_id, 1);
    // Items are kept by their string instance key and the other groups by number, which is why
    // this key is read with another map type than those in the loop below.
    const auto items = File().Load<platform::RecordsByString>("items.stale");
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 1u);
    // The level shows that the record was moved with its fields and not merely noted as missing.
    EXPECT_EQ(items->begin()->second.Get<int32_t>("level"), 3);
    for (const char* key : {"quest.stale", "shop.stale", "diamondupgrade.stale", "sequence.stale"}) {
        const auto aside = File().Load<platform::RecordsByInt>(key);
        // Has to be an ASSERT, since the next line dereferences the optional. One missing key
        // therefore ends the test and leaves the later keys unchecked.
        ASSERT_TRUE(aside.has_value()) << key;
        EXPECT_EQ(aside->size(), 1u) << key;
    }
}

TEST_F(SetAsideTest, SavingTheGroupsKeepsWhatWasSetAsideAndALaterTableBringsItBack) {
    NextRun(TablesWithoutSome());
    LoadData();
    // The groups are written from memory, which no longer has the dropped entries. This is the
    // step that would lose them if saving a group also overwrote its set-aside key.
    for (int type = 0; type <= 15; ++type) Controller().SavePlayer(static_cast<ESaveType>(type));
    // Still two: the item set aside is not written back among the usable ones.
    EXPECT_EQ(File().Load<platform::RecordsByString>("items")->size(), 2u);

    NextRun();
    LoadData();
    EXPECT_EQ(Describe(), played);
    for (const char* key :
         {"items.stale", "quest.stale", "shop.stale", "diamondupgrade.stale", "sequence.stale"}) {
        // Once its entries are taken back the key is gone altogether, not left behind as an empty
        // map.
        EXPECT_FALSE(File().KeyExists(key)) << key;
    }
}

// Taking an entry back also puts it into its group's map, so a run that never saves that group (quitting
// straight away) does not lose it.
TEST_F(SetAsideTest, WhatCameBackSurvivesARunThatDoesNotSaveItsGroup) {
    NextRun(TablesWithoutSome());
    LoadData();
    for (int type = 0; type <= 15; ++type) Controller().SavePlayer(static_cast<ESaveType>(type));
    // This second run loads with the full tables, takes the entries back and saves no group. The
    // third run can therefore only find them if loading itself wrote them into the groups' own
    // maps.
    NextRun();
    LoadData();
    NextRun();
    LoadData();
    EXPECT_EQ(Describe(), played);
}

TEST_F(SetAsideTest, ATableNotLoadedAtLoadingSetsEverythingAsideForLater) {
    // All five tables are null, so no saved entry can be matched. That must count as entries to
    // keep for later, not as entries to drop.
    NextRun({nullptr, nullptr, nullptr, nullptr, nullptr});
    LoadData();
    EXPECT_TRUE(Player().useritems.empty());
    // There are no items in memory at this point, so after this save the items can only come back
    // from what was set aside.
    Controller().SavePlayer(ESaveType::Items);
    NextRun();
    LoadData();
    EXPECT_EQ(Describe(), played);
}

// Well-formed files of a shape this game never writes: the entry is refused whole and kept aside, the rest
// loads, and nothing of the record changes for it.
struct OddEntry {
    // The name becomes part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    // The group's own save key; the test expects the refused record under this key with ".stale"
    // added.
    std::string key;
    std::function<void(platform::SaveFile&)> write;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const OddEntry& entry) {
    return out << entry.name;
}

// Builds an item record with the full set of fields, so a case can spoil one thing and leave the
// rest in order. The type given to Set is the type stored, and it matters as much as the value.
platform::SaveRecord ItemRecord(const std::string& instanceid) {
    platform::SaveRecord record;
    record.Set<int32_t>("key_id", 1);
    record.Set<std::string>("instanceid", instanceid);
    record.Set<int32_t>("level", 4);
    record.Set<int32_t>("count", 1);
    record.Set<int32_t>("happypoint", 0);
    record.Set<int64_t>("fieldshopgettime", 0);
    return record;
}

// Writes a whole "items" map with this one record in it. The map key is passed apart from the
// record so that the two can disagree.
void SaveItem(platform::SaveFile& file, const std::string& key, platform::SaveRecord record) {
    platform::RecordsByString items;
    items.insert(key, std::move(record));
    file.Save("items", items);
}

// Puts the record under number 1, which the upgrade and milestone tables do hold, so there it is
// the record's shape that gets it refused and not a missing table entry.
void SaveProgress(platform::SaveFile& file, const std::string& key, platform::SaveRecord record) {
    platform::RecordsByInt rows;
    rows.insert(1, std::move(record));
    file.Save(key, rows);
}

// Each case has one fault: a missing field, a field of the wrong type, or a map key that
// contradicts the record. The values themselves are harmless, so a loader that filled gaps or
// converted types would accept them and fail the test.
std::vector<OddEntry> OddEntries() {
    return {
        {"ItemWithoutLevel", "items",
         [](platform::SaveFile& file) {
             platform::SaveRecord record;
             record.Set<int32_t>("key_id", 1);
             record.Set<std::string>("instanceid", "a");
             SaveItem(file, "a", record);
         }},
        {"ItemUnderAnotherInstanceKey", "items",
         [](platform::SaveFile& file) { SaveItem(file, "a", ItemRecord("b")); }},
        {"ItemKeyIdAsText", "items",
         [](platform::SaveFile& file) {
             auto record = ItemRecord("a");
             // The same number as before but as text: "1" must not be read as 1.
             record.Set<std::string>("key_id", "1");
             SaveItem(file, "a", record);
         }},
        {"QuestWithoutIsGet", "quest",
         [](platform::SaveFile& file) {
             platform::SaveRecord record;
             record.Set<int32_t>("count", 3);
             SaveProgress(file, "quest", record);
         }},
        {"ShopEndTimeAsInt32", "shop",
         [](platform::SaveFile& file) {
             platform::SaveRecord record;
             // The value 5 would fit any integer type; only the stored width is wrong.
             record.Set<int32_t>("endtime", 5);
             record.Set<bool>("buycash", true);
             SaveProgress(file, "shop", record);
         }},
        {"UpgradeLevelAsDouble", "diamondupgrade",
         [](platform::SaveFile& file) {
             platform::SaveRecord record;
             // A whole number, yet still refused, because a double is not converted to a level.
             record.Set<double>("level", 2.0);
             SaveProgress(file, "diamondupgrade", record);
         }},
        {"MilestoneEmpty", "sequence", [](platform::SaveFile& file) { SaveProgress(file, "sequence", {}); }},
    };
}

class OddEntryTest : public SaveWorld, public ::testing::WithParamInterface<OddEntry> {};

TEST_P(OddEntryTest, IsRefusedWholeAndKeptAside) {
    WriteFile([](platform::SaveFile& file) {
        GetParam().write(file);
        file.Save<double>("gold", 77.0);
    });
    // Described before LoadData, so this is the state of a game that has loaded nothing. The
    // refused record must leave no trace in it.
    auto expected = Describe();
    // The gold is a sound value in the same file, and shows that one refused record does not stop
    // the rest from loading.
    expected["gold"] = "77";
    LoadData();
    EXPECT_EQ(Describe(), expected);
    EXPECT_TRUE(File().KeyExists(GetParam().key + ".stale"));
}

INSTANTIATE_TEST_SUITE_P(WellFormedButOdd, OddEntryTest, ::testing::ValuesIn(OddEntries()),
                         [](const auto& testCase) { return testCase.param.name; });

// The set-aside key is the game's own; holding anything else it is left alone until an entry needs keeping.
using SetAsideKeyTest = SaveWorld;

TEST_F(SetAsideKeyTest, OfAnotherTypeIsReplacedOnlyWhenAnEntryMustBeKept) {
    WriteFile([](platform::SaveFile& file) { file.Save<std::string>("quest.stale", "junk"); });
    LoadData();
    // Nothing needed keeping in this load, so the foreign text is still there unchanged.
    EXPECT_EQ(File().Load<std::string>("quest.stale"), "junk");

    // This record has both fields of a quest and the right types; it is set aside for its number
    // 9, not for its shape.
    platform::SaveRecord quest;
    quest.Set<int32_t>("count", 4);
    quest.Set<bool>("IsGet", false);
    platform::RecordsByInt quests;
    quests.insert(9, quest);
    File().Save("quest", quests);
    LoadData();
    const auto aside = File().Load<platform::RecordsByInt>("quest.stale");
    ASSERT_TRUE(aside.has_value());
    // The text has been replaced by a map holding just quest 9.
    EXPECT_EQ(aside->keys(), std::vector<int32_t>{9});
}

}  // namespace
