/*
 * Checks how MTCsvParse turns loaded CSV text into typed records, through ToDictionary, ToList and
 * GetAt. ParserFor wraps a text in a parser with a fixed path, and the record's Columns() list
 * tells the parser which header names to look up and which members to fill. The inherited key is
 * filled as well, although Columns() does not list it. Problems in the content surface as
 * TableLoadError, whose full message LoadErrorOf returns for comparison.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tables/MTCsvParse.h"
#include "tables/TableEnums.h"

namespace {

// A record with one column of each kind the tables use; counts its Init calls.
class ProbeRecord : public TableData<int> {
public:
    std::string text;
    int32_t number = 0;
    bool flag = false;
    EZooType kind = EZooType::None;
    int initCalls = 0;

    // The position in this list is the col number in conversion errors: text 0, number 1, flag 2,
    // kind 3. The key comes after the listed columns, as col 4.
    static std::span<const TableColumn<ProbeRecord>> Columns() {
        using Column = TableColumn<ProbeRecord>;
        // The array is static because the returned span only points at it; a local array would
        // leave the span dangling.
        static constexpr std::array columns{
            Column::Of<&ProbeRecord::text>("text"), Column::Of<&ProbeRecord::number>("number"),
            Column::Of<&ProbeRecord::flag>("flag"), Column::Of<&ProbeRecord::kind>("kind")};
        return columns;
    }
    void Init() override { ++initCalls; }
};

// A record with the two column names the parser treats specially.
class SpecialColumnsRecord : public TableData<int> {
public:
    // A value no test cell contains, so a skipped column can be told from a loaded one.
    std::string item = "unset";
    bool disposed = false;

    static std::span<const TableColumn<SpecialColumnsRecord>> Columns() {
        using Column = TableColumn<SpecialColumnsRecord>;
        static constexpr std::array columns{Column::Of<&SpecialColumnsRecord::disposed>("_Disposed"),
                                            Column::Of<&SpecialColumnsRecord::item>("Item")};
        return columns;
    }
};

constexpr const char* kPath = "CSV/probe";

// Callers name the record type only when they need something other than ProbeRecord, since the key
// type is fixed to int.
template <typename Record = ProbeRecord>
MTCsvParse<int, Record> ParserFor(const std::string& text) {
    return MTCsvParse<int, Record>(CSVLoader::CreateCsvText(text), kPath);
}

// The message of the TableLoadError that `load` raises, or a note that it raised none.
template <typename Load>
std::string LoadErrorOf(Load&& load) {
    // Only TableLoadError is turned into text; an exception of another type passes through and
    // fails the test.
    try {
        load();
    } catch (const TableLoadError& error) {
        return error.what();
    }
    return "(no error)";
}

// Text cells keep their blanks, while enum and bool cells may have blanks around them. Bools are
// read in any of the letter cases used here, and an enum cell may hold a name or a number, so "2"
// gives Deer.
TEST(MTCsvParse, ToDictionaryKeysRecordsInRowOrderAndInitsEachOnce) {
    // Header order differs from the record's column order; unknown header cells and extra row cells are
    // ignored.
    auto parser = ParserFor(
        "key,kind,note,flag,number,text\n"
        "30,Horse,x,True,-5,thirty,extra\n"
        "10,2,y,false,7,\n"
        "20, Shark ,z, TRUE ,+3, a b \n");
    // The argument is the index of the header cell whose column supplies the dictionary keys, here
    // "key".
    const auto table = parser.ToDictionary(0);
    ASSERT_EQ(table.keys(), (std::vector<int>{30, 10, 20}));
    const ProbeRecord& first = *table.at(30);
    EXPECT_EQ(first.text, "thirty");
    EXPECT_EQ(first.number, -5);
    EXPECT_TRUE(first.flag);
    EXPECT_EQ(first.kind, EZooType::Horse);
    EXPECT_EQ(table.at(10)->text, "");
    EXPECT_EQ(table.at(10)->kind, EZooType::Deer);
    EXPECT_EQ(table.at(20)->text, " a b ");
    EXPECT_EQ(table.at(20)->kind, EZooType::Shark);
    // Walks the whole table, so a record filed under a key other than its own would show up as
    // well.
    for (const auto& [key, record] : table) {
        EXPECT_EQ(record->key, key);
        EXPECT_EQ(record->initCalls, 1);
    }
    EXPECT_EQ(parser.GetCount(), 3u);
    EXPECT_EQ(parser.AssetPath(), kPath);
}

// Columns are looked up only once there is a row to fill. The second header lacks number, flag and
// kind, yet nothing is raised.
TEST(MTCsvParse, AHeaderWithoutRowsGivesAnEmptyTableEvenWhenColumnsAreMissing) {
    EXPECT_TRUE(ParserFor("key,text,number,flag,kind\n").ToDictionary(0).empty());
    EXPECT_TRUE(ParserFor("key,text\n").ToDictionary(0).empty());
}

// Header cell 0 is "note", which ProbeRecord has no column for, so the valid row below it is not
// loaded and no error is raised.
TEST(MTCsvParse, AKeyCellMatchingNoColumnGivesAnEmptyTable) {
    auto parser = ParserFor("note,key,text,number,flag,kind\nx,1,a,1,True,Horse\n");
    EXPECT_TRUE(parser.ToDictionary(0).empty());
}

TEST(MTCsvParse, AnotherIntegerColumnMayKeyTheTable) {
    auto parser = ParserFor("key,text,number,flag,kind\n1,a,50,True,Horse\n2,b,40,True,Horse\n");
    // Header cell 2 is "number", so the rows are filed under 50 and 40, while each record's own
    // key member still comes from the "key" cell.
    const auto table = parser.ToDictionary(2);
    EXPECT_EQ(table.keys(), (std::vector<int>{50, 40}));
    EXPECT_EQ(table.at(40)->key, 2);
}

struct LoadErrorCase {
    const char* what;
    std::string text;
    std::string message;
};

// Rows count from 0 and leave out the header. The col of a conversion error is the place in the
// record's column list, not in the file: flag is header cell 1 in the first case but is reported
// as col(2). The short-row message gives the header cell instead. The blank last line arrives as a
// row with one empty cell, so the key finds a cell but "text" at header cell 1 does not.
TEST(MTCsvParse, ContentErrorsNameThePathRowAndProblem) {
    const std::vector<LoadErrorCase> cases{
        {"bool_cell_1", "key,flag,text,number,kind\n1,True,a,1,Horse\n2,1,b,2,Deer\n",
         "[ MTCsvParse.TrySetProperty() Error ] path(CSV/probe), row(1), col(2), Value(1), "
         "PropertyInfo.Name(flag), "
         "Exception.ToString(CellConversionError: \"1\" is not a bool (True or False))"},
        {"lower_case_enum_name", "key,text,number,flag,kind\n1,a,1,True,horse\n",
         "[ MTCsvParse.TrySetProperty() Error ] path(CSV/probe), row(0), col(3), Value(horse), "
         "PropertyInfo.Name(kind), "
         "Exception.ToString(CellConversionError: \"horse\" is not a member of EZooType)"},
        {"undefined_enum_value", "key,text,number,flag,kind\n1,a,1,True,12\n",
         "[ MTCsvParse.TrySetProperty() Error ] path(CSV/probe), row(0), col(3), Value(12), "
         "PropertyInfo.Name(kind), "
         "Exception.ToString(CellConversionError: 12 is not the value of a member of EZooType)"},
        {"empty_integer_cell", "key,text,number,flag,kind\n1,a,,True,Horse\n",
         "[ MTCsvParse.TrySetProperty() Error ] path(CSV/probe), row(0), col(1), Value(), "
         "PropertyInfo.Name(number), "
         "Exception.ToString(CellConversionError: \"\" is not a 32-bit integer)"},
        {"bad_key_cell", "key,text,number,flag,kind\nk1,a,1,True,Horse\n",
         "[ MTCsvParse.TrySetProperty() Error ] path(CSV/probe), row(0), col(4), Value(k1), "
         "PropertyInfo.Name(key), "
         "Exception.ToString(CellConversionError: \"k1\" is not a 32-bit integer)"},
        {"blank_before_header_name", "key, text,number,flag,kind\n1,a,1,True,Horse\n",
         "[ MTCsvParse Error ] path(CSV/probe), row(0): the header has no column \"text\""},
        {"short_row", "key,text,number,flag,kind\n1,a,1,True,Horse\n2,b,2\n",
         "[ MTCsvParse Error ] path(CSV/probe), row(1): the row has 3 cells, too few for column \"flag\" "
         "(header cell 3)"},
        {"blank_last_line", "key,text,number,flag,kind\n1,a,1,True,Horse\n\n",
         "[ MTCsvParse Error ] path(CSV/probe), row(1): the row has 1 cells, too few for column \"text\" "
         "(header cell 1)"},
        {"repeated_key", "key,text,number,flag,kind\n1,a,1,True,Horse\n2,b,2,True,Horse\n1,c,3,True,Horse\n",
         "[ MTCsvParse Error ] path(CSV/probe), row(2): key(1) is already in the table"},
    };
    for (const auto& c : cases) {
        auto parser = ParserFor(c.text);
        // The whole message is compared, so a change of wording or spacing in the parser has to be
        // repeated here.
        EXPECT_EQ(LoadErrorOf([&] { parser.ToDictionary(0); }), c.message) << c.what;
    }
}

// The text column itself loads without trouble; the error arises only when its cell "a" has to
// serve as an int key.
TEST(MTCsvParse, ANonIntegerColumnCannotKeyTheTable) {
    auto parser = ParserFor("key,text,number,flag,kind\n1,a,1,True,Horse\n");
    EXPECT_EQ(LoadErrorOf([&] { parser.ToDictionary(1); }),
              "[ MTCsvParse Error ] path(CSV/probe), row(0): column \"text\" cannot key the table: "
              "CellConversionError: \"a\" is not a 32-bit integer");
}

// Key 2 occurs twice. ToDictionary would raise an error for that, whereas a list has no keys to
// collide and keeps both records.
TEST(MTCsvParse, ToListKeepsRowOrderAndRepeatedKeysAndInitsEachOnce) {
    auto parser =
        ParserFor("key,text,number,flag,kind\n2,b,1,True,Horse\n1,a,2,False,Deer\n2,c,3,True,bear\n");
    const auto list = parser.ToList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->text, "b");
    EXPECT_EQ(list[1]->key, 1);
    EXPECT_EQ(list[2]->key, 2);
    EXPECT_EQ(list[2]->kind, EZooType::bear);
    for (const auto& record : list) EXPECT_EQ(record->initCalls, 1);
}

// The index counts data rows from 0, so with two rows 1 is the last valid one and 2 raises an
// error. Init is left uncalled, unlike in the other two ways of building records.
TEST(MTCsvParse, GetAtBuildsOneRowWithoutInit) {
    auto parser = ParserFor("key,text,number,flag,kind\n1,a,1,True,Horse\n2,b,2,False,Deer\n");
    const auto record = parser.GetAt(1);
    EXPECT_EQ(record->key, 2);
    EXPECT_EQ(record->text, "b");
    EXPECT_EQ(record->initCalls, 0);
    EXPECT_EQ(LoadErrorOf([&] { parser.GetAt(2); }),
              "[ MTCsvParse Error ] path(CSV/probe), row(2): there are only 2 data rows");
}

// ToDictionary neither fills "Item" nor asks for it in the header. ToList and GetAt treat it as an
// ordinary column, so a header without it loads as a dictionary but fails as a list.
TEST(MTCsvParse, ItemColumnIsSkippedOnlyWhenBuildingTheDictionary) {
    auto withItem = ParserFor<SpecialColumnsRecord>("key,Item\n1,sword\n");
    EXPECT_EQ(withItem.ToDictionary(0).at(1)->item, "unset");
    EXPECT_EQ(withItem.ToList().at(0)->item, "sword");
    EXPECT_EQ(withItem.GetAt(0)->item, "sword");

    auto withoutItem = ParserFor<SpecialColumnsRecord>("key\n1\n");
    EXPECT_EQ(withoutItem.ToDictionary(0).size(), 1u);
    EXPECT_EQ(LoadErrorOf([&] { withoutItem.ToList(); }),
              "[ MTCsvParse Error ] path(CSV/probe), row(0): the header has no column \"Item\"");
}

// The cell says True, yet the member keeps its default. The second text has no "_Disposed" header
// cell, and the error it gives concerns only the key, so the column is not required either.
TEST(MTCsvParse, DisposedColumnIsNeverLoaded) {
    auto parser = ParserFor<SpecialColumnsRecord>("key,Item,_Disposed\n1,a,True\n");
    const auto list = parser.ToList();
    EXPECT_FALSE(list.at(0)->disposed);
    // Without "_Disposed" in the list, "Item" is column 0 and "key" column 1.
    auto badKey = ParserFor<SpecialColumnsRecord>("key,Item\nx,a\n");
    EXPECT_EQ(LoadErrorOf([&] { badKey.ToList(); }),
              "[ MTCsvParse.TrySetProperty() Error ] path(CSV/probe), row(0), col(1), Value(x), "
              "PropertyInfo.Name(key), "
              "Exception.ToString(CellConversionError: \"x\" is not a 32-bit integer)");
}

}  // namespace
