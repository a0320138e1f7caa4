/*
 * Checks how amounts become short texts with a letter suffix, at the values where the text changes
 * form, and checks the suffix table behind it. The parameterized test runs each example through
 * both the default call and the explicit SI type; separate tests cover values that are not finite
 * and the order of the suffixes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "economy/ExtensionMethods.h"

namespace {

// Tenths are rounded down, not to the nearest, which shows with the sign: 1234.56 gives "1,234.5"
// but -1234.56 gives "-1,234.6". So 0.04 falls to an empty text, while an exact zero still reads
// "0".
struct CurrencyCase {
    double value;
    std::string text;
};

// The game's table of examples, plus the neighbours of its turning points.
const CurrencyCase kCurrencyCases[] = {
    {12, "12"},
    {0.5, ".5"},
    {1000, "1,000"},
    {1234.56, "1,234.5"},
    {-1234.56, "-1,234.6"},
    {999'999.99, "999,999.9"},
    {1'000'000, "1 A"},
    {1'550'000, "1.5 A"},
    {-1'550'000, "-1.6 A"},
    {999'999'999, "999.9 A"},
    {2'500'000'000, "2.5 B"},
    {0.04, ""},
    {-0.04, "-.1"},
    {0, "0"},
    {std::numeric_limits<double>::max(), "179.7 CW"},
    // Grouping, whole tenths and the switch to the short scale.
    {1'234'567.0 / 10, "123,456.7"},
    {100'000.04, "100,000"},
    {0.1, ".1"},
    {-0.0, "0"},
    {-1'000'000, "-1 A"},
    {1e12, "1 C"},
    {1.5e84, "1.5 AA"},
    {-std::numeric_limits<double>::max(), "-179.8 CW"},
    {std::numeric_limits<double>::denorm_min(), ""},
};

class CurrencyText : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(CurrencyText, WritesTheShortScaleAmount) {
    const auto& [value, text] = GetParam();
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(value), text);
    // Expects the same text as the line above, so a changed default currency type would show up
    // here.
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(value, ExtensionMethods::CurrencyType::SI), text);
}

INSTANTIATE_TEST_SUITE_P(Examples, CurrencyText, ::testing::ValuesIn(kCurrencyCases));

TEST(CurrencyTextNonFinite, NanIsZeroAndInfinityIsTheLargestAmount) {
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(std::nan("")), "0");
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(std::numeric_limits<double>::infinity()), "179.7 CW");
    EXPECT_EQ(ExtensionMethods::ToCurrencyString(-std::numeric_limits<double>::infinity()), "-179.8 CW");
}

// After Z the names count like spreadsheet columns: CW is 3 x 26 + 23 = 101. Suffix n stands for
// 10^(3n + 3), so A is a million and AA is 10^84. The largest double, about 1.8 x 10^308, reaches
// CW, and the later entries lie beyond it.
TEST(ShortScaleReference, RunsThroughSingleThenDoubleLetters) {
    const auto& table = ExtensionMethods::ShortScaleReference();
    ASSERT_EQ(table.size(), 129u);
    EXPECT_EQ(table[0], "");
    EXPECT_EQ(table[1], "A");
    EXPECT_EQ(table[26], "Z");
    EXPECT_EQ(table[27], "AA");
    EXPECT_EQ(table[52], "AZ");
    EXPECT_EQ(table[53], "BA");
    EXPECT_EQ(table[101], "CW");
    EXPECT_EQ(table[128], "DX");
}

}  // namespace
