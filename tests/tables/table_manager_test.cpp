/*
 * Runs TableManager::Init against small sample tables and checks what its seven table members hold
 * afterwards. The fixture writes the samples first; a test may then remove or overwrite single
 * files before it calls InitError. Init either publishes the new tables and calls `complete` once,
 * or raises a TableLoadError and leaves the earlier tables in place. A table without content does
 * not count as an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/TableManager.h"
#include "tests/tables/ContentFolder.h"
#include "tests/tables/SampleTables.h"

namespace {

class TableManagerInit : public testing::Test {
protected:
    void SetUp() override { WriteSampleTables(folder); }

    // Init's error message, or a note that it raised none; counts `complete` calls.
    std::string InitError() {
        try {
            manager.Init([this] { ++completeCalls; });
        } catch (const TableLoadError& error) {
            return error.what();
        }
        return "(no error)";
    }

    ContentFolder folder;
    // The manager is shared by the whole process, so tables loaded by an earlier test may still be
    // there when the next one starts. Each test therefore calls Init before it looks at them.
    TableManager& manager = Singleton<TableManager>::Instance();
    int completeCalls = 0;
};

// The key lists follow the sample files' rows, such as 7, 9, 8 for the items, so sorting the keys
// during loading would fail here.
TEST_F(TableManagerInit, LoadsTheSevenTablesInRowOrderThenCompletes) {
    ASSERT_EQ(InitError(), "(no error)");
    EXPECT_EQ(completeCalls, 1);
    ASSERT_NE(manager.ZooTable, nullptr);
    EXPECT_EQ(manager.ZooTable->keys(), (std::vector<int>{3, 1}));
    EXPECT_EQ(manager.AttendTable->keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.ShopTable->keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(manager.DiamondShopTable->keys(), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.QuestTable->keys(), (std::vector<int>{1}));
    EXPECT_EQ(manager.SequenceTable->keys(), (std::vector<int>{1}));
    EXPECT_EQ(manager.ItemTable->keys(), (std::vector<int>{7, 9, 8}));
    const auto& shop = *manager.ShopTable->at(2);
    EXPECT_EQ(shop.paytype, EShopPayType::Cash);
    EXPECT_EQ(shop.tabtype, EShopTabType::Package);
    EXPECT_TRUE(shop.isshop);
    EXPECT_EQ(shop.limitkey, 3);
    EXPECT_FALSE(manager.ShopTable->at(1)->isshop);
    EXPECT_EQ(manager.QuestTable->at(1)->dailytype, EQuestDailyType::ViewAds);
    EXPECT_EQ(manager.SequenceTable->at(1)->type, ESequenceType::GetAnimal);
    EXPECT_TRUE(manager.ItemTable->at(9)->stack);
}

// One file is removed and another left empty; both end as null members while Init still completes.
// Users of a table must therefore check it for null.
TEST_F(TableManagerInit, AMissingTableIsNothingAndTheRestLoad) {
    folder.Remove(TableManager::kQuestTablePath);
    folder.Write(TableManager::kSequenceTablePath, "");
    ASSERT_EQ(InitError(), "(no error)");
    EXPECT_EQ(completeCalls, 1);
    EXPECT_EQ(manager.QuestTable, nullptr);
    EXPECT_EQ(manager.SequenceTable, nullptr);
    ASSERT_NE(manager.ItemTable, nullptr);
    EXPECT_EQ(manager.ItemTable->size(), 3u);
}

// One damaged file: the path to overwrite, its new text and the exact message Init must raise.
struct BrokenTable {
    std::string_view path;
    std::string text;
    std::string message;
};

// In the item case the Goods row with tablekey 0 passes, because only Zoo items are matched
// against the animals. The Zoo row with tablekey 99 fails, as the sample zoo holds only 3 and 1.
// In the quest case the row ends at needcount, header cell 5, so reward at cell 6 is the first
// column without a cell.
TEST_F(TableManagerInit, AContentErrorPassesOutWithoutCompletingAndChangesNoTable) {
    const std::vector<BrokenTable> cases{
        {TableManager::kItemTablePath,
         "key,type,name,desc,sprite,tablekey,stack\n9,Goods,g,d,s,0,True\n7,Zoo,h,d,s,99,False\n",
         "[ MTCsvParse Error ] path(CSV/itemtable), row(1): Zoo item tablekey(99) is not a ZooTable key"},
        {TableManager::kZooTablePath, "key,name,initcost,type\n1,a,1,Horse\n1,b,2,Deer\n",
         "[ MTCsvParse Error ] path(CSV/zootable), row(1): key(1) is already in the table"},
        {TableManager::kAttendTablePath, "key,itemkey\n1,10\n",
         "[ MTCsvParse Error ] path(CSV/attendtable), row(0): the header has no column \"count\""},
        {TableManager::kQuestTablePath,
         "key,name,type,dailytype,daily,needcount,reward,itemkey\n1,q,Daily,ViewAds,True,3\n",
         "[ MTCsvParse Error ] path(CSV/questtable), row(0): the row has 6 cells, too few for column "
         "\"reward\" (header cell 6)"},
        {TableManager::kSequenceTablePath, "key,name,type,needcount,rewardcount,itemkey\n1,s,Bogus,1,1,1\n",
         "[ MTCsvParse.TrySetProperty() Error ] path(CSV/sequencetable), row(0), col(1), Value(Bogus), "
         "PropertyInfo.Name(type), Exception.ToString(CellConversionError: \"Bogus\" is not a member of "
         "ESequenceType)"},
    };
    // A good load comes first, so there are tables whose survival can be checked after each
    // failure.
    ASSERT_EQ(InitError(), "(no error)");
    const auto zoo = manager.ZooTable;
    const auto attend = manager.AttendTable;
    const auto quest = manager.QuestTable;
    const auto item = manager.ItemTable;
    for (const auto& c : cases) {
        // Restores every sample file, so the damage from the previous case is gone and only one
        // table is broken at a time.
        WriteSampleTables(folder);
        folder.Write(c.path, c.text);
        // The good load above already counted one call, so the counter must start again for each
        // case.
        completeCalls = 0;
        EXPECT_EQ(InitError(), c.message) << c.path;
        EXPECT_EQ(completeCalls, 0) << c.path;
        // Comparing the pointers also catches a table that was loaded again with the same content.
        EXPECT_EQ(manager.ZooTable, zoo) << c.path;
        EXPECT_EQ(manager.AttendTable, attend) << c.path;
        EXPECT_EQ(manager.QuestTable, quest) << c.path;
        EXPECT_EQ(manager.ItemTable, item) << c.path;
        EXPECT_EQ(manager.ZooTable->keys(), (std::vector<int>{3, 1})) << c.path;
    }
}

// Animal 5 exists only in the second zoo file. Item 11 can be linked only if items are matched
// against the zoo table of the same Init call, not the one still held from the first.
TEST_F(TableManagerInit, ALaterInitReplacesTheTablesAndItemsFindTheNewAnimals) {
    ASSERT_EQ(InitError(), "(no error)");
    const auto oldItems = manager.ItemTable;
    folder.Write(TableManager::kZooTablePath, "key,name,initcost,type\n5,shark_model,900,Shark\n");
    folder.Write(TableManager::kItemTablePath,
                 "key,type,name,desc,sprite,tablekey,stack\n11,Zoo,item_shark,d,s,5,False\n");
    ASSERT_EQ(InitError(), "(no error)");
    EXPECT_NE(manager.ItemTable, oldItems);
    EXPECT_EQ(manager.ZooTable->keys(), (std::vector<int>{5}));
    ASSERT_EQ(manager.ItemTable->keys(), (std::vector<int>{11}));
    // Follows the item's link to the animal record and reads its type, which only the new zoo row
    // supplies.
    EXPECT_EQ(manager.ItemTable->at(11)->zooTable->type, EZooType::Shark);
}

}  // namespace
