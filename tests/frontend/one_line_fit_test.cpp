/*
 * Checks how a row of text runs is cut to one line of a given width, with dots at the cut. The Fit
 * helper feeds OneLineFit::Of fixed widths in place of a real font, so each expected cut can be
 * worked out by hand. Its optional counter records how many characters were measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/OneLineFit.h"

namespace {

using frontend::OneLineFit;
using platform::TextRun;

// Every character 10 wide in run 0 and 20 in run 1; "..." is 30 wide in either.
OneLineFit Fit(const std::vector<TextRun>& runs, float width, int* measured = nullptr) {
    return OneLineFit::Of(
        runs, width,
        [measured](std::size_t run, std::string_view) {
            if (measured != nullptr) ++*measured;
            return run == 0 ? 10.f : 20.f;
        },
        [](std::size_t) { return 30.f; });
}

// A text exactly as wide as the line still fits: "Mina" is 4 x 10 = 40 in a width of 40.
TEST(OneLineFit, ATextThatFitsIsKeptWholeAndALongerOneEndsInDotsWithinTheWidth) {
    struct Case {
        std::string text;
        float width;
        std::string kept;
        bool cut;
    };
    const std::vector<Case> cases{
        {"Mina", 40, "Mina", false},
        {"Mina", 100, "Mina", false},
        {"Minako", 50, "Mi", true},            // 2 x 10 + 30 for the dots
        {"박지민박지민", 45, "박", true},        // whole syllables only
        {"🐘🐘🐘🐘🐘🐘🐘", 60, "🐘🐘🐘", true},
        {"a\nb", 30, "a b", false},           // a line break reads as a blank
        {"abcdef", 20, "", true},             // too narrow for even the dots: nothing but them
    };
    for (const Case& c : cases) {
        const OneLineFit fit = Fit({{c.text, std::nullopt, std::nullopt}}, c.width);
        EXPECT_EQ(fit.kept.front(), c.kept) << c.text;
        EXPECT_EQ(fit.cut, c.cut) << c.text;
    }
}

TEST(OneLineFit, TheDotsFollowTheRunTheCutFallsInAndLaterRunsAreDropped) {
    // All of it would take 20 + 80 + 40 = 140, over the 90 there is, so the cut falls in run 1.
    const OneLineFit fit = Fit({{"ab", std::nullopt, std::nullopt}, {"cdef", 40, std::nullopt}, {"gh", std::nullopt, std::nullopt}},
                               90);
    ASSERT_EQ(fit.kept.size(), 3u);
    EXPECT_EQ(fit.kept[0], "ab");
    EXPECT_EQ(fit.kept[1], "cd");  // 20 + 2 x 20 + 30 for the dots = 90
    EXPECT_EQ(fit.kept[2], "");
    EXPECT_TRUE(fit.cut);
    EXPECT_EQ(fit.dotsRun, 1u);
}

TEST(OneLineFit, ANameOfAMillionCharactersIsMeasuredOnlyAsFarAsItIsShown) {
    int measured = 0;
    const OneLineFit fit = Fit({{std::string(1'000'000, 'x'), std::nullopt, std::nullopt}}, 400, &measured);
    EXPECT_TRUE(fit.cut);
    // 37 x 10 + 30 for the dots = 400.
    EXPECT_EQ(fit.kept.front().size(), 37u);
    // Forty characters fill the 400 and the 41st shows that the text is too long, so measuring has
    // to stop there.
    EXPECT_LE(measured, 41);
}

}  // namespace
