/*
 * Checks how script text becomes steps, without SDL or a window. Parse turns the whole text into a
 * list of steps up front and throws on the first bad line; current and Advance then walk the list
 * until finished.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frontend/InputScript.h"

namespace {

TEST(InputScript, ReadsStepsAndSkipsCommentsAndBlankLines) {
    auto script = frontend::InputScript::Parse(
        "# a first start\n\nwait-screen login\nclick-canvas 360 965  # Guest\nquit\n", "play.txt");
    ASSERT_NE(script.current(), nullptr);
    EXPECT_EQ(script.current()->verb, "wait-screen");
    EXPECT_EQ(script.current()->line, 3);
    script.Advance();
    EXPECT_EQ(script.current()->verb, "click-canvas");
    EXPECT_EQ(script.current()->words, (std::vector<std::string>{"360", "965"}));
    script.Advance();
    script.Advance();
    EXPECT_TRUE(script.finished());
}

// Most steps split their words at blanks, but "type" keeps the rest of its line as a single word:
// the outer blanks go and the double space inside stays.
TEST(InputScript, TargetStepsKeepTheirWordsAndTypeKeepsItsTextWhole) {
    auto script = frontend::InputScript::Parse(
        "click-button lanes upgradeBtn 1\nclick-button main roulette\nclick-object Bus\ntype  Kim  Min 수 \n",
        "play.txt");
    const std::vector<std::vector<std::string>> expected{
        {"lanes", "upgradeBtn", "1"}, {"main", "roulette"}, {"Bus"}, {"Kim  Min 수"}};
    for (const auto& words : expected) {
        ASSERT_NE(script.current(), nullptr);
        EXPECT_EQ(script.current()->words, words);
        script.Advance();
    }
    EXPECT_TRUE(script.finished());
}

// Word counts and number formats are checked while parsing, so a bad script fails before any step
// is played. The "type" case ends up with no word because its comment is removed first.
TEST(InputScript, ABrokenStepNamesTheFileAndLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"jump 1 2\n", "play.txt, line 1: unknown step 'jump'"},
        {"quit\nclick 10\n", "play.txt, line 2: 'click' takes 2 word(s)"},
        {"wait-frames soon\n", "play.txt, line 1: 'soon' is not a number"},
        {"drag 1 2 3 4x\n", "play.txt, line 1: '4x' is not a number"},
        {"click-button lanes\n", "play.txt, line 1: 'click-button' takes 2 to 3 words"},
        {"click-button lanes upgradeBtn 1 2\n", "play.txt, line 1: 'click-button' takes 2 to 3 words"},
        {"click-button lanes upgradeBtn -1\n", "play.txt, line 1: '-1' is not an index (0, 1, 2 ...)"},
        {"click-object\n", "play.txt, line 1: 'click-object' takes 1 word(s)"},
        {"type   # nothing to type\n", "play.txt, line 1: 'type' takes 1 word(s)"},
    };
    for (const auto& c : cases) {
        try {
            frontend::InputScript::Parse(c.text, "play.txt");
            // Without this, a text that Parse wrongly accepts would pass unnoticed. It does not
            // stop the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
