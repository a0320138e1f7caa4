/*
 * Checks TableDataList through ZooTable: loading a CSV resource, looking records up by key,
 * replacing one and disposing of all. Each test writes its resource text into the ContentFolder
 * and then calls LoadCSV with the same path. A load replaces the held records only when it
 * succeeds as a whole; a null result or a TableLoadError leaves them as they were.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tables/TableDataList.h"
#include "tables/ZooTable.h"
#include "tests/tables/ContentFolder.h"

namespace {

// Counts how often its tear-down runs.
class TearDownRecord : public TableData<int> {
public:
    int deInitCalls = 0;
    // An empty column list leaves only the key to be filled, which is why the "CSV/teardown" text
    // has a single column.
    static std::span<const TableColumn<TearDownRecord>> Columns() { return {}; }
    void DeInit() override { ++deInitCalls; }
};

constexpr const char* kZoo = "CSV/zootable";

class TableDataListTest : public testing::Test {
protected:
    ContentFolder folder;
    ZooTable table;
};

// Keys() and Values() follow the order of the rows, not of the keys: 5, 2, 4. Looking up a key
// that was not loaded gives null and adds no entry.
TEST_F(TableDataListTest, LoadCSVHoldsTheRecordsInRowOrder) {
    folder.Write(kZoo, "key,name,initcost,type\n5,e,1,Elephant\n2,b,2,bear\n4,g,3,Griaffe\n");
    const auto loaded = table.LoadCSV(kZoo);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->keys(), (std::vector<int>{5, 2, 4}));
    EXPECT_EQ(table.Keys(), (std::vector<int>{5, 2, 4}));
    EXPECT_EQ(table.Count(), 3u);
    ASSERT_NE(table[4], nullptr);
    EXPECT_EQ(table[4]->type, EZooType::Griaffe);
    EXPECT_EQ(static_cast<int>(table[4]->type), 4);
    EXPECT_EQ(table[2]->type, EZooType::bear);
    EXPECT_EQ(table[3], nullptr);
    const auto values = table.Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0]->name, "e");
    EXPECT_EQ(values[2]->name, "g");
}

// A missing resource and an empty one both give null without raising an error, so a caller has to
// test the result.
TEST_F(TableDataListTest, MissingOrEmptyResourceGivesNothingAndKeepsTheHeldRecords) {
    folder.Write(kZoo, "key,name,initcost,type\n1,a,1,Horse\n");
    ASSERT_NE(table.LoadCSV(kZoo), nullptr);
    EXPECT_EQ(table.LoadCSV("CSV/nosuchtable"), nullptr);
    folder.Write(kZoo, "");
    EXPECT_EQ(table.LoadCSV(kZoo), nullptr);
    EXPECT_EQ(table.Keys(), (std::vector<int>{1}));
}

TEST_F(TableDataListTest, AContentErrorKeepsTheHeldRecords) {
    folder.Write(kZoo, "key,name,initcost,type\n1,a,1,Horse\n");
    ASSERT_NE(table.LoadCSV(kZoo), nullptr);
    // Taken before the failing load, so the last check can show that the very same record is held,
    // not an equal one read again.
    const auto before = table[1];
    // The first rows are fine; a half-read table must not replace the held one.
    folder.Write(kZoo, "key,name,initcost,type\n7,a,1,Horse\n8,b,2,Bear\n");
    try {
        table.LoadCSV(kZoo);
        // FAIL records a failure and returns from the test, so a load that raises nothing cannot
        // pass unnoticed.
        FAIL() << "no error";
    } catch (const TableLoadError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "[ MTCsvParse.TrySetProperty() Error ] path(CSV/zootable), row(1), col(2), Value(Bear), "
            "PropertyInfo.Name(type), Exception.ToString(CellConversionError: \"Bear\" is not a member of "
            "EZooType)");
    }
    EXPECT_EQ(table.Keys(), (std::vector<int>{1}));
    EXPECT_EQ(table[1], before);
}

// Set looks at the key it is given, not at the record's own: the replacement's key member is never
// assigned, yet it lands under 1. Key 2 is not held, so the second call changes nothing.
TEST_F(TableDataListTest, SetReplacesAnExistingKeyAndIgnoresANewOne) {
    folder.Write(kZoo, "key,name,initcost,type\n1,a,1,Horse\n");
    ASSERT_NE(table.LoadCSV(kZoo), nullptr);
    auto replacement = std::make_shared<ZooTable::Data>();
    replacement->name = "replaced";
    table.Set(1, replacement);
    table.Set(2, std::make_shared<ZooTable::Data>());
    EXPECT_EQ(table.Keys(), (std::vector<int>{1}));
    EXPECT_EQ(table[1]->name, "replaced");
}

TEST_F(TableDataListTest, DisposeTearsDownEveryRecordAndEmptiesTheTable) {
    folder.Write("CSV/teardown", "key\n1\n2\n");
    TableDataList<int, TearDownRecord> list;
    const auto loaded = list.LoadCSV("CSV/teardown");
    ASSERT_NE(loaded, nullptr);
    // Both records are fetched before Dispose, because afterwards the list is empty and can no
    // longer look them up.
    const auto first = list[1];
    const auto second = list[2];
    list.Dispose();
    EXPECT_EQ(first->deInitCalls, 1);
    EXPECT_EQ(second->deInitCalls, 1);
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
