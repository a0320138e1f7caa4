#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "frontend/InputScript.h"
#include "support/TempDir.h"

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
        {"wait-frames -5\n", "play.txt, line 1: '-5' is not a whole count (0, 1, 2 ...)"},
        {"wait-frames 1e10\n", "play.txt, line 1: '1e10' is not a whole count (0, 1, 2 ...)"},
        {"wait-frames 2.5\n", "play.txt, line 1: '2.5' is not a whole count (0, 1, 2 ...)"},
        {"wait-frames 1234567890\n", "play.txt, line 1: '1234567890' is not a whole count (0, 1, 2 ...)"},
        {"wait-served -1\n", "play.txt, line 1: '-1' is not a whole count (0, 1, 2 ...)"},
        {"wheel 99999999\n", "play.txt, line 1: '99999999' notches is more than a wheel step turns (at most 100 either way)"},
        {"wheel -101\n", "play.txt, line 1: '-101' notches is more than a wheel step turns (at most 100 either way)"},
        {"wheel nan\n", "play.txt, line 1: 'nan' is not a number"},
        {"click 10 inf\n", "play.txt, line 1: 'inf' is not a number"},
    };
    for (const auto& c : cases) {
        try {
            frontend::InputScript::Parse(c.text, "play.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(InputScript, CountsAndPointsAtTheirLimitsAreKept) {
    auto script = frontend::InputScript::Parse(
        "wait-frames 0\nwait-frames 18000\nwait-served 0\nwheel -100\nwheel 2.5\nclick-canvas 0 719.5\n", "play.txt");
    int steps = 0;
    for (; !script.finished(); script.Advance()) ++steps;
    EXPECT_EQ(steps, 6);
}

TEST(InputScript, AFileThatIsNoScriptIsRefusedWithWhy) {
    testsupport::TempDir folder;
    const struct {
        std::filesystem::path file;
        std::string message;
    } cases[] = {
        {folder.path(), "the input script " + folder.path().string() + " is a folder, not a script"},
        {folder.path() / "absent.txt", "the input script " + (folder.path() / "absent.txt").string() + " cannot be read"},
    };
    for (const auto& c : cases) {
        try {
            frontend::InputScript::Load(c.file);
            ADD_FAILURE() << "accepted: " << c.file;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

}  // namespace
