/*
 * Checks the balance command at two levels: its option reader is called directly, and the built
 * program is run through the shell and judged by exit code, printed text and the report files it
 * writes. The reader returns either options or a message, so the tests ask which one is held
 * before taking it out. All program runs share one scratch folder, and each run replaces the
 * captured output of the one before.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "cli/BalanceCommand.h"
#include "support/TempDir.h"

namespace {

TEST(BalanceOptions, FlagsAreReadAndBadOnesNamed) {
    const auto parsed = ParseBalanceOptions({"--days", "30", "--strategy", "saver", "--sessions-per-day", "2",
                                             "--session-minutes", "20", "--ads", "--fail-on-wall", "--out", "r"});
    ASSERT_TRUE(std::holds_alternative<BalanceOptions>(parsed));
    const auto& options = std::get<BalanceOptions>(parsed);
    EXPECT_EQ(options.settings.days, 30);
    EXPECT_EQ(options.settings.strategy, BalanceSettings::Strategy::Saver);
    EXPECT_EQ(options.settings.sessionsPerDay, 2);
    EXPECT_DOUBLE_EQ(options.settings.sessionMinutes, 20.0);
    EXPECT_TRUE(options.settings.ads);
    EXPECT_TRUE(options.failOnWall);
    EXPECT_EQ(options.out, "r");

    // The expected text may stand anywhere in the message. In the fourth row 48 sessions of 60
    // minutes make 2880 minutes, twice the 1440 a day has.
    const std::pair<std::vector<std::string>, std::string> wrong[] = {
        {{"--days", "0"}, "--days needs a whole number from 1 to 365"},
        {{"--strategy", "random"}, "--strategy is greedy, cheapest or saver"},
        {{"--session-minutes"}, "--session-minutes needs a value"},
        {{"--sessions-per-day", "48", "--session-minutes", "60"}, "more than a day"},
        {{"--speed"}, "unknown balance argument '--speed'"},
    };
    for (const auto& [arguments, message] : wrong) {
        const auto result = ParseBalanceOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << message;
        EXPECT_NE(std::get<std::string>(result).find(message), std::string::npos) << std::get<std::string>(result);
    }
}

// The arguments go into the shell command as they are, so callers quote their own paths. Both
// output streams land in one file, and -1 is returned when the program did not end by exiting.
int RunBalanceProgram(const std::string& arguments, const testsupport::TempDir& scratch, std::string& out) {
    const auto file = scratch.path() / "out.txt";
    const std::string command = std::string("'") + TUSKARA_PROGRAM + "' balance " + arguments + " >'" +
                                file.string() + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The shipped tables over a week: the report is written, and its walls fail the run only when asked.
TEST(BalanceCommand, WritesTheReportAndFailsOnAWallOnlyWhenAsked) {
    testsupport::TempDir scratch;
    const std::string args = "--days 7 --content '" + std::string(TUSKARA_SOURCE_CONTENT_DIR) + "' --out '" +
                             (scratch.path() / "report").string() + "'";
    std::string out;
    ASSERT_EQ(RunBalanceProgram(args, scratch, out), 0) << out;
    EXPECT_NE(out.find("Time to each animal"), std::string::npos) << out;
    EXPECT_NE(out.find("shark:"), std::string::npos) << "a week reaches the last animal\n" << out;
    std::ifstream csv(scratch.path() / "report" / "pacing.csv");
    std::string header, first;
    std::getline(csv, header);
    std::getline(csv, first);
    EXPECT_EQ(header, "played_minutes,day,what,level,price,shown_gold_per_minute,earned_gold_per_minute");
    // Searching backwards from position 0 can match only at the start, so the row must begin with
    // minute 0 and day 0.
    EXPECT_EQ(first.rfind("0,0,", 0), 0u) << "a new park buys at once: " << first;
    std::ifstream png(scratch.path() / "report" / "pacing.png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG begins with one non-letter byte followed by these three letters. The buffer starts
    // zeroed, so a missing file fails the comparison.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    // The expected code comes from the first run's own text, so a change to the tables does not
    // break the test. This sentence has to match the report word for word, including the factor
    // 3.0; otherwise walls is true even when there are none.
    const bool walls = out.find("Pacing walls (a wait more than 3.0 times the one before): none") == std::string::npos;
    EXPECT_EQ(RunBalanceProgram(args + " --fail-on-wall", scratch, out), walls ? 3 : 0) << out;
    EXPECT_EQ(RunBalanceProgram(args + " --fail-on-wall --wall-factor 1000", scratch, out), 0) << out;
    // A bad argument ends with 2, which keeps it apart from the 3 of a wall.
    EXPECT_EQ(RunBalanceProgram("--days x", scratch, out), 2);
}

}  // namespace
