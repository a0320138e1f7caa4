/*
 * Checks how rich text markup is split into runs of text with an optional size and colour, and how
 * the plain text is got from it. A table of markup and expected runs feeds one parameterized test,
 * and a second test goes through the Text widget as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

namespace {

using platform::Color;
using platform::RichText;
using platform::TextRun;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// An empty size or colour in a run means that no tag sets it there.
struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesTheStyledRuns) { EXPECT_EQ(RichText::Parse(GetParam().markup), GetParam().runs); }

// Inner tags win until they close, and a closing tag ends its own kind: in the size and blue case
// </size> comes while blue is still open, so "a" has size 10 and "b" is only blue. Six colour
// digits give an alpha of 255, eight set it. Unclosed tags last to the end. Tags that are unknown,
// have a bad value or close nothing stay in the text as written.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        Case{"", {}},
        Case{"plain", {{"plain", std::nullopt, std::nullopt}}},
        Case{"1,000  <size=25>50/min</size>", {{"1,000  ", std::nullopt, std::nullopt}, {"50/min", 25, std::nullopt}}},
        Case{"<color=red>a<size=20>b</size>c</color>d",
             {{"a", std::nullopt, kRed}, {"b", 20, kRed}, {"c", std::nullopt, kRed}, {"d", std::nullopt, std::nullopt}}},
        Case{"<size=30><size=10>in</size>out</size>", {{"in", 10, std::nullopt}, {"out", 30, std::nullopt}}},
        Case{"<size=10><color=blue>a</size>b</color>", {{"a", 10, kBlue}, {"b", std::nullopt, kBlue}}},
        Case{"<color=#11223344>x</color>", {{"x", std::nullopt, Color{0x11, 0x22, 0x33, 0x44}}}},
        Case{"<color=#FFa000>open to the end", {{"open to the end", std::nullopt, Color{255, 160, 0, 255}}}},
        Case{"<color=RED>x", {{"x", std::nullopt, kRed}}},
        Case{"<size=25></size>", {}},
        Case{"<b>bold</b>", {{"<b>bold</b>", std::nullopt, std::nullopt}}},
        Case{"<size=abc>x", {{"<size=abc>x", std::nullopt, std::nullopt}}},
        Case{"<size=0>x<size=>", {{"<size=0>x<size=>", std::nullopt, std::nullopt}}},
        Case{"<size=99999999999>x", {{"<size=99999999999>x", std::nullopt, std::nullopt}}},
        Case{"<color=#12345>x<color=mauve>", {{"<color=#12345>x<color=mauve>", std::nullopt, std::nullopt}}},
        Case{"</size>a < b <size=25", {{"</size>a < b <size=25", std::nullopt, std::nullopt}}},
        Case{"<<size=25>>", {{"<", std::nullopt, std::nullopt}, {">", 25, std::nullopt}}}));

TEST(RichTextTest, PlainTextDropsOnlyTheMarkup) {
    EXPECT_EQ(RichText::PlainText("1,000  <size=25>50/min</size>"), "1,000  50/min");
    platform::Text label;
    label.text = "<color=#00ff00>Lv.</color> <3";
    EXPECT_EQ(label.PlainText(), "Lv. <3");
    // "Lv." is green and " <3" has no style, which makes two runs; the lone < starts no tag and
    // stays.
    ASSERT_EQ(label.Runs().size(), 2u);
    EXPECT_EQ(label.Runs()[0].color, (Color{0, 255, 0, 255}));
}

}  // namespace
