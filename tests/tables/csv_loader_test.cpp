/*
 * Feeds short texts to the CSVLoader factories and compares the header and data rows that come
 * out. CsvCutting runs the table of CutCase values through the one-argument factory. Separate
 * tests cover empty input, the tab form and the form that takes separators and options. The loader
 * hands out cells as string views, so ToCells and RowsOf copy them into vectors of strings before
 * any comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/CSVLoader.h"

namespace {

using Cells = std::vector<std::string>;

// std::span has no equality operator, so the cells are copied into a vector that EXPECT_EQ can
// compare and print.
Cells ToCells(std::span<const std::string_view> views) {
    return Cells(views.begin(), views.end());
}

std::vector<Cells> RowsOf(const CSVLoader& loader) {
    std::vector<Cells> rows;
    for (const auto& row : loader.Data()) rows.push_back(ToCells(row));
    return rows;
}

// `what` becomes part of the gtest name, so it must be unique and hold only letters, digits and
// underscores.
struct CutCase {
    const char* what;
    std::string text;
    Cells header;
    std::vector<Cells> rows;
};

class CsvCutting : public testing::TestWithParam<CutCase> {};

TEST_P(CsvCutting, GivesTheHeaderAndRows) {
    const CutCase& c = GetParam();
    const auto loader = CSVLoader::CreateCsvText(c.text);
    // A null loader ends the case here, before the lines below dereference it.
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(ToCells(loader->ColumnNames()), c.header);
    EXPECT_EQ(RowsOf(*loader), c.rows);
}

// In the mixed case CR LF counts as one break, so the CR after it closes an empty line and yields
// a row with one empty cell, {""}, not a row without cells. A backslash followed by n also breaks
// a line, even inside a cell: "1,one\ntwo,three" written that way becomes two rows. The last case
// splits its literal before "1" because a hex escape would otherwise swallow that digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvCutting,
    testing::Values(
        CutCase{"crlf_final_break_adds_no_row",
                "key,name\r\n1,a\r\n2,b\r\n",
                {"key", "name"},
                {{"1", "a"}, {"2", "b"}}},
        CutCase{"lf_without_final_break", "key,name\n1,a\n2,b", {"key", "name"}, {{"1", "a"}, {"2", "b"}}},
        CutCase{"lone_cr_ends_a_line", "key\r1\r2", {"key"}, {{"1"}, {"2"}}},
        CutCase{"cr_and_lf_lines_mixed", "key\r1\n2\r\n\r3\n", {"key"}, {{"1"}, {"2"}, {""}, {"3"}}},
        CutCase{
            "two_final_breaks_give_a_blank_row", "key,name\n1,a\n\n", {"key", "name"}, {{"1", "a"}, {""}}},
        CutCase{"blank_line_between_rows", "key\r\n1\r\n\r\n2", {"key"}, {{"1"}, {""}, {"2"}}},
        CutCase{"empty_cells_kept", "a,,b\n,,\n", {"a", "", "b"}, {{"", "", ""}}},
        CutCase{"quotes_mean_nothing", "key,text\n1,\"a,b\"\n", {"key", "text"}, {{"1", "\"a", "b\""}}},
        CutCase{"nothing_is_trimmed", " key, name \n 1 , a \n", {" key", " name "}, {{" 1 ", " a "}}},
        CutCase{"backslash_n_ends_the_line",
                "key,text\n1,one\\ntwo,three\n",
                {"key", "text"},
                {{"1", "one"}, {"two", "three"}}},
        CutCase{"backslash_then_other_letter_stays", "k\n\\t\\\\x\n", {"k"}, {{"\\t\\\\x"}}},
        CutCase{"cr_then_backslash_n_is_one_break", "k\r\\n1", {"k"}, {{"1"}}},
        CutCase{"rows_keep_their_own_length",
                "a,b,c\n1\n1,2,3,4\n",
                {"a", "b", "c"},
                {{"1"}, {"1", "2", "3", "4"}}},
        CutCase{"header_only", "key,name\n", {"key", "name"}, {}},
        CutCase{"single_line_break", "\n", {""}, {}},
        CutCase{"byte_order_mark_skipped", "\xEF\xBB\xBFkey,name\n1,a\n", {"key", "name"}, {{"1", "a"}}},
        CutCase{"only_a_leading_mark_is_skipped",
                "\xEF\xBB\xBFk\n\xEF\xBB\xBF" "1\n",
                {"k"},
                {{"\xEF\xBB\xBF" "1"}}}),
    [](const testing::TestParamInfo<CutCase>& caseInfo) { return std::string(caseInfo.param.what); });

// A byte order mark alone counts as empty text. A single line break does not: it gives a header
// with one empty cell, as the cases above show.
TEST(CsvLoader, EmptyTextGivesNothing) {
    EXPECT_EQ(CSVLoader::CreateCsvText(""), nullptr);
    EXPECT_EQ(CSVLoader::CreateCsvText("\xEF\xBB\xBF"), nullptr);
    EXPECT_EQ(CSVLoader::CreateCsvTextTAB(""), nullptr);
    EXPECT_EQ(CSVLoader::CreateCsvText("", {","}, CSVLoader::SplitOptions::None), nullptr);
}

TEST(CsvLoader, TabFormSplitsAtTabsOnly) {
    const auto loader = CSVLoader::CreateCsvTextTAB("key\tname\n1\ta,b\n");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(ToCells(loader->ColumnNames()), (Cells{"key", "name"}));
    EXPECT_EQ(RowsOf(*loader), (std::vector<Cells>{{"1", "a,b"}}));
}

struct SplitCase {
    const char* what;
    std::vector<std::string> separators;
    CSVLoader::SplitOptions options;
    std::string line;
    Cells cells;
};

// The earliest match wins, and list order decides only between matches at the same place. With ":"
// before "::", "a::b" is cut at the first colon and again at the second, leaving an empty middle
// cell. In "xabay", "ab" at 1 beats "ba" at 2, and the search resumes at "ay", where "ba" no
// longer exists.
TEST(CsvLoader, GeneralFormSplitsAtTheEarliestSeparatorFirstListedOnTies) {
    const std::vector<SplitCase> cases{
        {"two_separators", {",", ";"}, CSVLoader::SplitOptions::None, "a,b;c", {"a", "b", "c"}},
        {"longer_listed_first_wins_a_tie",
         {"::", ":"},
         CSVLoader::SplitOptions::None,
         "a::b:c",
         {"a", "b", "c"}},
        {"shorter_listed_first_wins_a_tie",
         {":", "::"},
         CSVLoader::SplitOptions::None,
         "a::b",
         {"a", "", "b"}},
        {"overlap_is_searched_again", {"ab", "ba"}, CSVLoader::SplitOptions::None, "xabay", {"x", "ay"}},
        {"empty_entries_removed", {","}, CSVLoader::SplitOptions::RemoveEmptyEntries, ",a,,b,", {"a", "b"}},
        {"empty_separator_ignored", {"", ","}, CSVLoader::SplitOptions::None, "a,b", {"a", "b"}},
        {"no_separator_keeps_the_line", {""}, CSVLoader::SplitOptions::None, "a,b", {"a,b"}},
    };
    for (const auto& c : cases) {
        // The fixed header "h" makes the line under test data row 0.
        const auto loader = CSVLoader::CreateCsvText("h\n" + c.line, c.separators, c.options);
        ASSERT_NE(loader, nullptr) << c.what;
        // Data()[0] needs this check first; a failure here ends the whole test, while a wrong cell
        // below lets the other cases run.
        ASSERT_EQ(loader->Data().size(), 1u) << c.what;
        EXPECT_EQ(ToCells(loader->Data()[0]), c.cells) << c.what;
    }
}

}  // namespace
