#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/wait.h>

#include "net/LocalHttpServer.h"
#include "platform/storage/FolderLock.h"
#include "support/TempDir.h"

namespace {

struct Outcome {
    // Exit codes lie between 0 and 255, so -1 cannot be mistaken for one; it stands for a program
    // that did not end by exiting.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, so a check for an empty result does not prove
// that the file exists.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the real program with `arguments` (already quoted for the shell) and collects what it printed.
Outcome RunProgram(const std::string& arguments, const testsupport::TempDir& scratch) {
    // The same two files are used on every call and read before it returns. Runs in one test can
    // therefore share a scratch folder one after another, but not at the same time.
    const auto out = scratch.path() / "out.txt";
    const auto err = scratch.path() / "err.txt";
    const std::string command = std::string("'") + TUSKARA_PROGRAM + "' " + arguments + " >'" + out.string() +
                                "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

// Every table present with its header and no rows, so a test can break one of them.
void WriteHeaderOnlyTables(const testsupport::TempDir& content) {
    // CSV/zootable.csv is not among the files written here; the caller adds its own.
    content.Write("CSV/attendtable.csv", "key,itemkey,count\n");
    content.Write("CSV/itemtable.csv", "key,type,name,desc,sprite,tablekey,stack\n");
    content.Write("CSV/shoptable.csv", "key,paytype,tabtype,isshop,name,desc,image,reward,limitkey,issale\n");
    content.Write("CSV/diamondshoptable.csv", "key,name,initcost\n");
    content.Write("CSV/questtable.csv", "key,name,type,dailytype,daily,needcount,reward,itemkey\n");
    content.Write("CSV/sequencetable.csv", "key,name,type,needcount,rewardcount,itemkey\n");
}

TEST(Program, HelpAndVersionAnswerAndExitCleanly) {
    testsupport::TempDir scratch;
    auto help = RunProgram("--help", scratch);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir D"), std::string::npos);
    auto version = RunProgram("--version", scratch);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("tuskara ", 0), 0u);
    auto wrong = RunProgram("--bogus", scratch);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("unknown argument '--bogus'"), std::string::npos);
}

TEST(Program, CheckContentPrintsTheLoadErrorAndExitsOne) {
    testsupport::TempDir scratch;
    testsupport::TempDir content;
    WriteHeaderOnlyTables(content);
    // The type is written in lower case here, while the accepted spelling has a capital, as in the
    // "Horse" row added further down. The message counts from zero: row(0) is the first row below
    // the header, and col(2) is type when the key column is left out.
    content.Write("CSV/zootable.csv", "key,name,initcost,type\n1,horse,100,horse\n");
    auto outcome = RunProgram("check-content '" + content.path().string() + "'", scratch);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err.rfind("[ MTCsvParse.TrySetProperty() Error ] path(CSV/zootable), row(0), col(2), "
                                "Value(horse), PropertyInfo.Name(type), Exception.ToString(",
                                0),
              0u)
        << outcome.err;
    // The whole error, exception text included, has to fit on one line.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1);
}

TEST(Program, CheckContentAcceptsTheShippedContent) {
    testsupport::TempDir scratch;
    auto outcome = RunProgram("check-content '" + std::string(TUSKARA_SOURCE_CONTENT_DIR) + "'", scratch);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    for (const char* table : {"CSV/zootable", "CSV/attendtable", "CSV/itemtable", "CSV/shoptable",
                              "CSV/diamondshoptable", "CSV/questtable", "CSV/sequencetable"}) {
        EXPECT_NE(outcome.out.find(table), std::string::npos) << table;
    }
    // The leading line break ties each label to the start of a line, so the word inside a path or
    // a name does not count.
    for (const char* media : {"\nanimal: ", "\nitem: ", "\nparticle: ", "\nsound: "}) {
        EXPECT_NE(outcome.out.find(media), std::string::npos) << media;
    }
    const std::string last = "\ncontent folder: " + std::string(TUSKARA_SOURCE_CONTENT_DIR) + "\n";
    // Sizes are unsigned: with output shorter than the expected ending, the subtraction below
    // would wrap round, and substr would throw.
    ASSERT_GE(outcome.out.size(), last.size());
    EXPECT_EQ(outcome.out.substr(outcome.out.size() - last.size()), last) << outcome.out;
}

TEST(Program, AHeadlessRunReachesTheMainSceneAndRepeatsExactlyWithTheSameInputs) {
    testsupport::TempDir scratch;
    testsupport::TempDir first;
    testsupport::TempDir second;
    // Seed and start moment are fixed, and each run gets its own empty data folder, because a
    // second run in the first folder would find the settings and park left there.
    const std::string flags = "--headless --login guest --seconds 120 --seed 7 --now 2026-12-22T09:30:00Z ";
    auto a = RunProgram(flags + "--data-dir '" + first.path().string() + "'", scratch);
    auto b = RunProgram(flags + "--data-dir '" + second.path().string() + "'", scratch);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_NE(a.out.find("\"scene\":\"SceneMain\""), std::string::npos) << a.out;
    EXPECT_NE(a.out.find("\"seed\":7"), std::string::npos);
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 1);
    // The two data folders have different paths, so equal output also means that the path is not
    // printed.
    EXPECT_EQ(a.out, b.out);
    EXPECT_TRUE(std::filesystem::exists(first.path() / "settings.txt")) << "--data-dir keeps the settings";
}

TEST(Program, AHeadlessRunWithoutASignInChoiceSaysWhatIsMissing) {
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    // The data folder is new and no --login is given, so there is no stored choice to fall back
    // on. The message has to name the flag that helps.
    auto outcome = RunProgram("--headless --data-dir '" + data.path().string() + "'", scratch);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("--login guest"), std::string::npos);
}

// Two games on one data folder would write one save over the other: while the park is open, a second start
// is refused and changes nothing; once it is closed, the folder is free again.
TEST(Program, ASecondGameOnAnOpenParksDataFolderIsRefusedAndWritesNothing) {
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    const std::string run = "--headless --login guest --seconds 5 --data-dir '" + data.path().string() + "'";
    {
        std::string why;
        const auto open = platform::FolderLock::Take(data.path(), why);
        ASSERT_TRUE(open) << why;
        std::string second;
        EXPECT_FALSE(platform::FolderLock::Take(data.path(), second)) << "one process, two openings";
        EXPECT_NE(second.find("open in another game"), std::string::npos) << second;

        const auto refused = RunProgram(run, scratch);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("open in another game"), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(data.path() / "myfile.es3")) << "the refused run wrote a save";
    }
    const auto free = RunProgram(run, scratch);
    EXPECT_EQ(free.exitCode, 0) << free.err;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "myfile.es3"));
}

// A stored sign-in choice that is no kind of sign-in counts as none: --login guest answers it.
TEST(Program, AHeadlessRunOverAStoredChoiceThatIsNoSignInAnswersAsAGuest) {
    for (const char* stored : {"int:0", "int:2", "int:-1", "int:99", "float:1.5"}) {
        SCOPED_TRACE(stored);
        testsupport::TempDir scratch;
        testsupport::TempDir data;
        data.Write("settings.txt", std::string("tuskara-settings 1\nlogin=") + stored + "\n");
        auto outcome = RunProgram("--headless --login guest --seconds 5 --data-dir '" + data.path().string() + "'", scratch);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("\"scene\":\"SceneMain\""), std::string::npos) << outcome.out;
    }
}

TEST(Program, AMomentOutsideTheCalendarIsRefusedBeforeAnythingRuns) {
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    for (const char* now : {"9223372036854775807", "-1", "0001-01-01T00:00:00Z"}) {
        SCOPED_TRACE(now);
        auto outcome = RunProgram(std::string("--headless --login guest --now ") + now + " --data-dir '" +
                                      data.path().string() + "'", scratch);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_NE(outcome.err.find("--now needs a moment from 1970 to 9999"), std::string::npos) << outcome.err;
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "myfile.es3"));
}

}  // namespace

namespace {

// A copy of the shipped content that a test may change.
void CopyShippedContent(const testsupport::TempDir& content) {
    // The target folder already exists, so the contents of the source are copied into it, not the
    // source folder itself. A failed copy throws and so fails the test.
    std::filesystem::copy(TUSKARA_SOURCE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
}

// The start-up refuses a zoo table whose animals the park has no enclosure for, so check-content must too;
// a table saved with a byte-order mark is still the same table.
TEST(Program, CheckContentRunsTheParkLayoutRulesAndReadsTablesWithAByteOrderMark) {
    testsupport::TempDir scratch;
    testsupport::TempDir content;
    CopyShippedContent(content);
    const auto zooTable = content.path() / "CSV/zootable.csv";
    const std::string rows = ReadFile(zooTable);
    // The three bytes are the UTF-8 byte-order mark. Read as text, they would become part of the
    // first column's name, and "key" would not be found.
    content.Write("CSV/zootable.csv", "\xEF\xBB\xBF" + rows);
    auto marked = RunProgram("check-content '" + content.path().string() + "'", scratch);
    EXPECT_EQ(marked.exitCode, 0) << marked.err;
    EXPECT_NE(marked.out.find("\npark/layout: "), std::string::npos) << marked.out;

    // Starts again from the unmarked rows, so the extra animal is the only change. The shipped
    // table must end with a line break, or the new row would run on from the last one.
    content.Write("CSV/zootable.csv", rows + "99,unicorn,100,Horse\n");
    auto unplaced = RunProgram("check-content '" + content.path().string() + "'", scratch);
    EXPECT_EQ(unplaced.exitCode, 1);
    EXPECT_NE(unplaced.err.find("no enclosure for zoo key 99"), std::string::npos) << unplaced.err;
    EXPECT_NE(unplaced.err.find("park/layout"), std::string::npos) << unplaced.err;
}

}  // namespace

namespace {

// A server that takes the request and stays silent: the check gives up after its own wall-clock timeout and
// the run goes on, however fast the headless run passes game time. A file written by `echo` also passes.
TEST(Program, AHeadlessRunWaitsForTheVersionCheckOnTheWallClock) {
    struct Case {
        const char* name;
        nettest::CannedAnswer answer;
    };
    // The ten-second delay must outlast the program's own timeout; with a shorter one the silent
    // case would only test a slow answer.
    for (const Case& c : {Case{"silent", {200, "-1", std::chrono::seconds(10)}}, Case{"echoed", {200, "0.1\n"}}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir scratch;
        testsupport::TempDir data;
        // The program learns the address from an environment variable that the child process
        // inherits. The variable is removed after the run, before this server goes away at the end
        // of the round, so later runs are not sent to a closed port.
        nettest::LocalHttpServer server(c.answer);
        ::setenv("TUSKARA_VERSION_ENDPOINT", server.Address().c_str(), 1);
        auto outcome = RunProgram("--headless --login guest --seconds 5 --data-dir '" + data.path().string() + "'",
                                  scratch);
        ::unsetenv("TUSKARA_VERSION_ENDPOINT");
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_NE(outcome.out.find("\"scene\":\"SceneMain\""), std::string::npos) << outcome.out;
    }
}

}  // namespace

namespace {

// A run that cannot keep the park, or must not touch it, says so and fails instead of playing on.
TEST(Program, AHeadlessRunThatCannotSaveOrMayNotOverwriteTheParkExitsWithTheReason) {
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    // No folder can be made beneath a regular file, whatever rights the user has. Taking away
    // write permission would not stop a run as root.
    const auto blocker = data.Write("blocker", "a file where the data folder should be");
    auto unwritable = RunProgram("--headless --login guest --seconds 5 --data-dir '" + blocker.string() + "'", scratch);
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot be saved"), std::string::npos) << unwritable.err;
    // A run that fails to save must not print a report that a script could take for a result.
    EXPECT_EQ(unwritable.out, "");

    // Only the format number and the game version matter for the refusal: the first is far ahead
    // of the program's own, the second is repeated in the message.
    const std::string newer = R"({"format": 99, "game": "9.0.0", "keys": {}})";
    data.Write("park/myfile.es3", newer);
    auto refused = RunProgram("--headless --login guest --seconds 5 --data-dir '" + (data.path() / "park").string() + "'",
                              scratch);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("newer version of the game (9.0.0)"), std::string::npos) << refused.err;
    // The text must be unchanged, so the refusal has to come before any save, including one made
    // on the way out.
    EXPECT_EQ(ReadFile(data.path() / "park/myfile.es3"), newer);
}

}  // namespace

namespace {

TEST(Program, AHeadlessRunReportsAfterEveryIntervalWhenAsked) {
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    auto outcome = RunProgram("--headless --login guest --seconds 5 --report-every 2 --data-dir '" +
                                  data.path().string() + "'",
                              scratch);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    std::istringstream lines(outcome.out);
    std::vector<std::string> played;
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("\"gameSeconds\":");
        ASSERT_NE(at, std::string::npos) << line;
        // 14 is the length of the quoted field name with its colon. With the field at 10 and the
        // next comma at 25, 25 - 10 - 14 = 1 character is taken. A comma must follow the number,
        // so the field cannot be the last in its line.
        played.push_back(line.substr(at + 14, line.find(',', at) - at - 14));
    }
    // Five seconds at an interval of two give reports at 2 and 4, and the end of the run adds one
    // at 5 for the shorter rest.
    EXPECT_EQ(played, (std::vector<std::string>{"2", "4", "5"}));
    EXPECT_NE(RunProgram("--headless --report-every 0", scratch).err.find("--report-every"), std::string::npos);
}

}  // namespace

namespace {

// Without a display the window cannot be seen: the program says so and stops at once instead of running
// unseen.
TEST(Program, TheWindowWithoutADisplayExitsAtOnceSayingWhy) {
    testsupport::TempDir scratch;
    testsupport::TempDir data;
    const auto err = scratch.path() / "err.txt";
    // Both display variables are removed, and so is a driver choice that could supply an unseen
    // window. The runtime folder is moved because Wayland looks there for its default socket even
    // without WAYLAND_DISPLAY. The command is built by hand because env has to come before the
    // program's name.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='" +
                                scratch.path().string() + "' '" + TUSKARA_PROGRAM + "' --data-dir '" +
                                data.path().string() + "' >/dev/null 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_NE(ReadFile(err).find("no display"), std::string::npos) << ReadFile(err);
    // The captured errors go to scratch, not here, so anything found in this folder would come
    // from the program itself.
    EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "nothing was started";
}

}  // namespace
