/*
 * Loads the content folder that ships with the program through TableManager and checks that all
 * seven tables arrive. It also checks that the item, attendance and diamond upgrade keys listed
 * here exist, and that every Zoo item is linked to its animal. A failure here can therefore come
 * from an edit to the data files as well as from the code.
 */
#include <gtest/gtest.h>

#include "tables/TableManager.h"
#include "tests/tables/ContentFolder.h"

namespace {

// Restores the text resource root after pointing it at the shipped content.
class ShippedContent : public testing::Test {
protected:
    void SetUp() override { platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR); }
    void TearDown() override { platform::TextResources::SetRoot(previousRoot); }

    // Initialised when the fixture is constructed, before SetUp changes the root, so it holds the
    // earlier value.
    std::filesystem::path previousRoot = platform::TextResources::Root();
};

TEST_F(ShippedContent, LoadsWithTheKeysTheRulesName) {
    TableManager& manager = Singleton<TableManager>::Instance();
    bool completed = false;
    ASSERT_NO_THROW(manager.Init([&] { completed = true; }));
    EXPECT_TRUE(completed);
    ASSERT_NE(manager.ZooTable, nullptr);
    ASSERT_NE(manager.AttendTable, nullptr);
    ASSERT_NE(manager.ShopTable, nullptr);
    ASSERT_NE(manager.DiamondShopTable, nullptr);
    ASSERT_NE(manager.QuestTable, nullptr);
    ASSERT_NE(manager.SequenceTable, nullptr);
    ASSERT_NE(manager.ItemTable, nullptr);
    for (int key = 9; key <= 13; ++key) EXPECT_TRUE(manager.ItemTable->contains(key)) << "item " << key;
    for (int day = 1; day <= 7; ++day)
        EXPECT_TRUE(manager.AttendTable->contains(day)) << "attendance day " << day;
    for (int key = 1; key <= 5; ++key)
        EXPECT_TRUE(manager.DiamondShopTable->contains(key)) << "diamond upgrade " << key;
    for (const auto& [key, item] : *manager.ItemTable) {
        // Only Zoo items are checked for a link; for them tablekey must equal the key of the
        // linked animal.
        if (item->type != EItemType::Zoo) continue;
        ASSERT_NE(item->zooTable, nullptr) << "item " << key;
        EXPECT_EQ(item->zooTable->key, item->tablekey) << "item " << key;
    }
}

}  // namespace
