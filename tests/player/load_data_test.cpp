/*
 * Checks what loading does to a player's record: saved keys replace starting values, absent keys
 * leave them, and owned items combine the current table with the saved state. A test prepares the
 * file through WriteFile, or through SavePlayer followed by NextRun, then calls LoadData and
 * inspects the result. NextRun matters because it clears the record and the tables' progress;
 * otherwise the old values would still be there and pass even if nothing was loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/player/SaveWorld.h"

namespace {

using LoadDataTest = SaveWorld;

TEST_F(LoadDataTest, WithoutAFileANewPlayerKeepsTheStartingRecord) {
    LoadData();
    const User& user = Player();
    EXPECT_EQ(user.gold.Value(), 500.0);
    EXPECT_EQ(user.diamond.Value(), 0);
    EXPECT_TRUE(user.useritems.empty());
    ASSERT_EQ(user.billingkeypairs.Count(), 4u);
    EXPECT_EQ(user.billingkeypairs.At(1), 1);
    for (int32_t lane = 2; lane <= 4; ++lane) EXPECT_EQ(user.billingkeypairs.At(lane), 0) << "lane " << lane;
    EXPECT_EQ(user.visitorsizelevel.Value(), 1);
    EXPECT_EQ(user.visitorfrequencysizelevel.Value(), 1);
    EXPECT_EQ(user.roulettecount.Value(), 5);
    // No shop entry has been bought, so no package may count as owned.
    Singleton<DataManager>::Instance().SetPaymentData();
    EXPECT_EQ(user.paymentstate.Count(), 0u);
    // Loading must not write the starting values into the file.
    EXPECT_TRUE(File().Keys().empty());
}

TEST_F(LoadDataTest, OnlyTheSavedKeysChangeTheRecord) {
    WriteFile([](platform::SaveFile& file) {
        file.Save<double>("gold", 1500.5);
        file.Save<std::string>("name", "Mina");
    });
    // Taken before loading, so the comparison also catches a change to a key that was not in the
    // file.
    auto expected = Describe();
    expected["gold"] = "1500.5";
    expected["name"] = "Mina";
    LoadData();
    EXPECT_EQ(Describe(), expected);
    EXPECT_EQ(Player().billingkeypairs.At(1), 1);
    EXPECT_EQ(Player().roulettecount.Value(), 5);
}

TEST_F(LoadDataTest, SavedLanesReplaceTheStartingLanesExactly) {
    WriteFile([](platform::SaveFile& file) {
        // A new player has four lanes and this file only two. Merging them instead of replacing
        // would leave lanes 3 and 4 behind.
        platform::IntsByInt lanes;
        lanes.insert(1, 3);
        lanes.insert(2, 1);
        file.Save("billing", lanes);
    });
    LoadData();
    const auto& lanes = Player().billingkeypairs;
    EXPECT_EQ(lanes.Count(), 2u);
    EXPECT_EQ(lanes.At(1), 3);
    EXPECT_EQ(lanes.At(2), 1);
    EXPECT_FALSE(lanes.ContainsKey(3));
    EXPECT_FALSE(lanes.ContainsKey(4));
}

TEST_F(LoadDataTest, AnOwnedItemTakesItsColumnsFromTheCurrentTableAndItsLevelFromTheSave) {
    const std::string instance = Own(2, 6)->instanceid;
    Controller().SavePlayer(ESaveType::Items);
    // A changed table separates the two sources: the new name and desc can only come from this
    // table, while level 6 has to come from the save.
    auto renamed = MakeTables();
    renamed.items->at(2)->name = "item_gold_bag";
    renamed.items->at(2)->desc = "gold_bag_desc";
    NextRun(renamed);
    LoadData();

    const auto* item = Player().useritems.find(instance);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((*item)->name, "item_gold_bag");
    EXPECT_EQ((*item)->desc, "gold_bag_desc");
    EXPECT_EQ((*item)->type, EItemType::Goods);
    EXPECT_EQ((*item)->level, 6);
    EXPECT_EQ((*item)->key_id, 2);
    EXPECT_EQ((*item)->instanceid, instance);
    // An owned copy, not the table's template.
    EXPECT_NE(item->get(), TablesHeld().ItemTable->at(2).get());
}

TEST_F(LoadDataTest, TwoOwnedCopiesOfOneKindComeBackApart) {
    // Both are copies of item 1, so only the instance ids tell them apart.
    const std::string first = Own(1, 2)->instanceid;
    const std::string second = Own(1, 5)->instanceid;
    Controller().SavePlayer(ESaveType::Items);
    NextRun();
    LoadData();
    ASSERT_EQ(Player().useritems.keys(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(Player().useritems.at(first)->level, 2);
    EXPECT_EQ(Player().useritems.at(second)->level, 5);
}

TEST_F(LoadDataTest, AnObtainedPackageIsOwnedAfterLoading) {
    TablesHeld().ShopTable->at(1)->buycash = true;  // limitkey 5
    TablesHeld().ShopTable->at(2)->buycash = true;  // limitkey 0
    Controller().SavePlayer(ESaveType::Shop);
    NextRun();
    LoadData();
    // Runs after LoadData because it depends on the purchases restored to the shop table. Both
    // entries are bought, but limitkey 0 grants no package, which leaves one.
    Singleton<DataManager>::Instance().SetPaymentData();
    const auto& owned = Player().paymentstate;
    EXPECT_EQ(owned.Count(), 1u);
    ASSERT_TRUE(owned.ContainsKey(EPaymentType::offline));
    EXPECT_TRUE(owned.At(EPaymentType::offline));
}

TEST_F(LoadDataTest, AnUnreadableFileIsToldOnceAndTheGameStartsAnew) {
    testsupport::TempDir folder;
    // The text breaks off before gold's value, so it is not complete JSON and the gold stays at
    // 500.
    folder.Write(std::string(SaveLoadController::kFileName), "{\"format\": 1, \"keys\": {\"gold\": ");
    // The fixture's destructor opens its own folder again, so the controller does not stay on this
    // local one.
    Controller().Open(folder.path());
    LoadData();
    EXPECT_EQ(Player().gold.Value(), 500.0);

    const auto problem = Controller().TakeLoadProblem();
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("myfile.es3"), std::string::npos) << *problem;
    // Taking the problem also clears it.
    EXPECT_FALSE(Controller().TakeLoadProblem().has_value());
}

TEST_F(LoadDataTest, AReadableFileHasNoProblemToTell) {
    WriteFile([](platform::SaveFile& file) { file.Save<double>("gold", 1.0); });
    EXPECT_FALSE(Controller().TakeLoadProblem().has_value());
}

}  // namespace
