/*
 * Checks which keys each save group writes and that their values come back in the next run. The
 * parameterized tests run once per entry of SaveGroupCases, while the others cover groups saved
 * together, key order, tables that are not loaded and the moment data reaches storage. SavePlayer
 * changes only the file held in memory; NextRun syncs it and resets the player and tables, so
 * LoadData has to restore everything from storage.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/player/SaveGroupCase.h"
#include "tests/player/SaveWorld.h"

namespace {

class SaveGroupTest : public SaveWorld, public ::testing::WithParamInterface<SaveGroupCase> {};

TEST_P(SaveGroupTest, WritesExactlyItsKeysInOrder) {
    PlayFarIntoTheGame();
    Controller().SavePlayer(GetParam().type);
    EXPECT_EQ(File().Keys(), GetParam().keys);
}

// The group alone, written and read back in the next run, brings back exactly its own fields; every other
// field keeps a new player's value.
TEST_P(SaveGroupTest, RoundTripBringsBackExactlyItsFields) {
    // Both snapshots must be taken before NextRun, which wipes the progress that `played`
    // describes.
    const auto starting = Describe();
    PlayFarIntoTheGame();
    const auto played = Describe();
    Controller().SavePlayer(GetParam().type);
    NextRun();
    LoadData();

    auto expected = starting;
    // For Goods only "gold" and "diamond" take their played text. A group without keys expects the
    // starting state unchanged.
    for (const auto& key : GetParam().keys) expected[key] = played.at(key);
    EXPECT_EQ(Describe(), expected);
}

// The group name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(EveryGroup, SaveGroupTest, ::testing::ValuesIn(SaveGroupCases()),
                         [](const auto& testCase) { return testCase.param.name; });

using SavePlayerTest = SaveWorld;

TEST_F(SavePlayerTest, EveryGroupTogetherRoundTripsTheWholeRecord) {
    PlayFarIntoTheGame();
    const auto played = Describe();
    // A group with a value above 15 would need a higher bound here.
    for (int type = 0; type <= 15; ++type) Controller().SavePlayer(static_cast<ESaveType>(type));
    NextRun();
    LoadData();
    EXPECT_EQ(Describe(), played);
}

TEST_F(SavePlayerTest, ItemsAreKeyedByInstanceInOwnedOrderWithTheirState) {
    // Item 2 is acquired before item 1, so the order of ownership cannot be mistaken for sorting
    // by item key.
    const auto second = Own(2, 3);
    const auto first = Own(1, 7);
    first->happypoint = 40;
    first->fieldshopgettime = 1'700'000'123'456;
    Controller().SavePlayer(ESaveType::Items);

    const auto items = File().Load<platform::RecordsByString>("items");
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->keys(), (std::vector<std::string>{second->instanceid, first->instanceid}));
    const auto& record = items->at(first->instanceid);
    EXPECT_EQ(record.Get<int32_t>("key_id"), 1);
    EXPECT_EQ(record.Get<std::string>("instanceid"), first->instanceid);
    EXPECT_EQ(record.Get<int32_t>("level"), 7);
    EXPECT_EQ(record.Get<int32_t>("count"), 1);
    EXPECT_EQ(record.Get<int32_t>("happypoint"), 40);
    EXPECT_EQ(record.Get<int64_t>("fieldshopgettime"), 1'700'000'123'456);
}

TEST_F(SavePlayerTest, SavingAGroupReplacesOnlyItsKeysInPlace) {
    Controller().SavePlayer(ESaveType::Goods);
    Controller().SavePlayer(ESaveType::Name);
    Player().gold.SetValue(42.0);
    Controller().SavePlayer(ESaveType::Goods);
    // "gold" and "diamond" keep their places ahead of "name" although they were saved again after
    // it.
    EXPECT_EQ(File().Keys(), (std::vector<std::string>{"gold", "diamond", "name"}));
    EXPECT_EQ(File().Load<double>("gold"), 42.0);
    EXPECT_EQ(File().Load<std::string>("name"), "");
}

// Progress saved earlier must survive a save made while its table is not loaded.
TEST_F(SavePlayerTest, ATableNotLoadedLeavesItsSavedProgressAlone) {
    PlayFarIntoTheGame();
    // CloseType writes "shop" as well, so shop progress is in the file before the tables go away.
    for (auto type :
         {ESaveType::Quest, ESaveType::CloseType, ESaveType::DiamondUpgrade, ESaveType::Sequence}) {
        Controller().SavePlayer(type);
    }
    const std::string before = File().GetBytes();
    // Only the item table stays. Treating a null table as an empty one would overwrite the saved
    // progress.
    UseTables({TablesHeld().ItemTable, nullptr, nullptr, nullptr, nullptr});
    for (auto type : {ESaveType::Quest, ESaveType::Shop, ESaveType::DiamondUpgrade, ESaveType::Sequence}) {
        Controller().SavePlayer(type);
    }
    EXPECT_EQ(File().GetBytes(), before);
}

TEST_F(SavePlayerTest, NothingReachesStorageUntilSync) {
    Controller().SavePlayer(ESaveType::Goods);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    ASSERT_TRUE(File().Sync().ok);
    // A second SaveFile reads what is in storage, not what the controller holds in memory.
    EXPECT_TRUE(platform::SaveFile(SavePath()).KeyExists("gold"));
}

}  // namespace
