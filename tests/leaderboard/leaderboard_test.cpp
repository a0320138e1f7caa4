/*
 * Tests how park scores are reported, stored and ranked by DesktopLeaderboard: over a folder
 * remote, a WebDAV remote, no remote at all and a remote that fails. Report and Load make its
 * callback calls blocking by pumping the main-thread queue until an answer arrives. The parks of a
 * test share one settings folder, so a remote saved there applies to all of them, while each
 * park's identity comes from its own data folder. The last test checks the text form of a single
 * entry without any board.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cloud/RcloneWebDav.h"
#include "net/LocalHttpServer.h"
#include "platform/Log.h"
#include "platform/cloud/CloudState.h"
#include "platform/engine/MainThread.h"
#include "platform/leaderboard/DesktopLeaderboard.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using platform::CloudRemote;
using platform::DesktopLeaderboard;
using platform::LeaderboardPage;
using platform::ScoreEntry;

// A guard against a hang, not a measure of speed: the service's own time-outs are far shorter.
void WaitFor(const std::function<bool()>& done) {
    // The steady clock is unaffected by changes of the system time. Running out of time is not a
    // failure here: the function just returns, and the caller finds its optional still empty.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        // Work queued for the main thread runs here, on the test's thread. If the loop merely
        // slept, a callback waiting in that queue would never arrive.
        platform::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Parks of their own (data folders) sharing one settings folder, so one cloud.txt, and one folder for this
// machine's board.
class LeaderboardWorld : public testing::Test {
protected:
    // The sink set by WatchLog captures `this`, so it must be gone before the members are.
    // Draining afterwards runs leftover work while the fixture's members still exist.
    ~LeaderboardWorld() override {
        platform::Log::SetSink(previousSink);
        platform::MainThread::Drain();
    }

    std::unique_ptr<DesktopLeaderboard> Park(const testsupport::TempDir& data) const {
        auto board = std::make_unique<DesktopLeaderboard>(settings.path(), data.path(), machine.path());
        // Short limits let a dead remote answer well within the 20 seconds WaitFor allows.
        board->limits.connectTimeout = std::chrono::milliseconds(500);
        board->limits.operationTimeout = std::chrono::milliseconds(3000);
        return board;
    }

    // Returns an empty text for success, the reason for a failure, and nullopt when no answer came
    // in time. Comparing the result with "" therefore catches both kinds of trouble.
    static std::optional<std::string> Report(DesktopLeaderboard& board, const std::string& name, double score,
                                             int64_t at = 1'798'156'800'000) {
        std::optional<std::string> problem;
        // The id is left blank on purpose: the board enters the park's own, as the ranking test
        // sees when it compares entry ids with IdOf.
        board.ReportScore({"", name, score, at}, [&problem](std::string p) { problem = std::move(p); });
        WaitFor([&problem] { return problem.has_value(); });
        return problem;
    }

    // If no answer arrives in time the caller gets a default page rather than an exception.
    static LeaderboardPage Load(DesktopLeaderboard& board) {
        std::optional<LeaderboardPage> page;
        board.LoadScores([&page](LeaderboardPage p) { page = std::move(p); });
        WaitFor([&page] { return page.has_value(); });
        return page.value_or(LeaderboardPage{});
    }

    static std::vector<std::string> Names(const LeaderboardPage& page) {
        std::vector<std::string> names;
        for (const ScoreEntry& entry : page.entries) names.push_back(entry.name);
        return names;
    }

    // Reads the park's id from its data folder. It has to stay the same between calls: one test
    // writes it into a file before the park's board exists and expects the board to use the same
    // id.
    static std::string IdOf(const testsupport::TempDir& data) { return platform::CloudState::Load(data.path()).writer; }

    // Call this once per test at most. A second call would store the fixture's own sink as the
    // previous one, and the destructor would then reinstall a sink that points at a dead fixture.
    void WatchLog() {
        previousSink = platform::Log::SetSink(
            [this](platform::Log::Level, const std::string& line) { logged.push_back(line); });
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir settings;
    testsupport::TempDir machine;
    testsupport::TempDir parkA;
    testsupport::TempDir parkB;
    std::vector<std::string> logged;
    platform::Log::Sink previousSink;
};

enum class Backing { Folder, WebDav };

// The board of the parks that save to one remote, through both real remotes: a plain folder and rclone's
// WebDAV server.
class SharedRemoteBoard : public LeaderboardWorld, public testing::WithParamInterface<Backing> {
protected:
    // Both backings end in the same remoteFiles folder, directly or through the server, so tests
    // can plant and inspect files there in either case. A skip or a failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        CloudRemote remote{CloudRemote::Kind::Folder, remoteFiles.path().string(), "", ""};
        if (GetParam() == Backing::WebDav) {
            if (!cloudtest::RcloneWebDav::Installed())
                GTEST_SKIP() << "rclone is not installed (scripts/install-deps.sh installs it); WebDAV not tested";
            server = std::make_unique<cloudtest::RcloneWebDav>(remoteFiles.path());
            ASSERT_TRUE(server->ready()) << "rclone serve webdav did not answer";
            remote = {CloudRemote::Kind::WebDav, server->address(), cloudtest::RcloneWebDav::kUser,
                      cloudtest::RcloneWebDav::kPassword};
        }
        ASSERT_TRUE(CloudRemote::Save(settings.path(), remote).ok);
    }

    // Declared before the server so that it is destroyed after it: the served folder outlives the
    // process serving it.
    testsupport::TempDir remoteFiles;
    std::unique_ptr<cloudtest::RcloneWebDav> server;
};

// Names the two instances in the test output. GoogleTest accepts letters, digits and underscores
// in such names.
std::string BackingName(const testing::TestParamInfo<Backing>& info) {
    return info.param == Backing::Folder ? "Folder" : "WebDav";
}

TEST_P(SharedRemoteBoard, TwoParksSavingToOneRemoteAreRankedBestFirst) {
    auto a = Park(parkA);
    auto b = Park(parkB);
    // The lower score is saved first, so the order expected below can come from ranking and not
    // from the order of saving.
    ASSERT_EQ(Report(*a, "Savanna", 120.5), "");
    ASSERT_EQ(Report(*b, "Tundra", 300), "");

    const LeaderboardPage seenByA = Load(*a);
    ASSERT_TRUE(seenByA.ok) << seenByA.reason;
    EXPECT_TRUE(seenByA.cloud);
    EXPECT_EQ(Names(seenByA), (std::vector<std::string>{"Tundra", "Savanna"}));
    // 120.5 is exact in binary, which makes a plain equality check on the double valid after its
    // trip through the text file.
    EXPECT_EQ(seenByA.entries[1].score, 120.5);
    EXPECT_EQ(seenByA.ownId, IdOf(parkA));
    EXPECT_EQ(seenByA.entries[1].id, IdOf(parkA));
    EXPECT_EQ(Load(*b).ownId, seenByA.entries[0].id);
    EXPECT_FALSE(fs::exists(machine.path() / DesktopLeaderboard::kFolder)) << "a remote's parks stay off this machine's board";

    // A park's new score replaces its old line.
    ASSERT_EQ(Report(*a, "Savanna", 999), "");
    // 999 against 300 turns the order round, and two names instead of three show that no second
    // line was added for the first park.
    const LeaderboardPage later = Load(*b);
    EXPECT_EQ(Names(later), (std::vector<std::string>{"Savanna", "Tundra"}));
    EXPECT_EQ(later.skipped, 0);
}

TEST_P(SharedRemoteBoard, BrokenEntriesAreSkippedAndTheOthersShown) {
    // Written straight into the remote's files before anyone asks it (rclone keeps its listings a while).
    const auto folder = remoteFiles.path() / DesktopLeaderboard::kFolder;
    // Five files are broken, each in its own way: no header, an oversized name, a higher format
    // number, a score that is not a number, and an id containing path characters.
    remoteFiles.Write("leaderboard/noise.score", "\x01\x02 not an entry at all");
    remoteFiles.Write("leaderboard/huge.score", "tuskara-score 1\nid=huge\nscore=1\nat=1\nname=" + std::string(100'000, 'x'));
    remoteFiles.Write("leaderboard/future.score", "tuskara-score 2\nid=abc\nscore=5\nat=1\n");
    remoteFiles.Write("leaderboard/nan.score", "tuskara-score 1\nid=abc\nname=Odd\nscore=nan\nat=1\n");
    remoteFiles.Write("leaderboard/path.score", "tuskara-score 1\nid=../../etc\nname=Odd\nscore=5\nat=1\n");
    remoteFiles.Write("leaderboard/notes.txt", "not a score file, not counted");
    // This entry must be accepted in spite of its CRLF line ends and a key the reader does not
    // know.
    remoteFiles.Write("leaderboard/good.score", "tuskara-score 1\r\nid=7f3a\r\nname=Jungle\r\nscore=75\r\nat=2\r\nnew=later\r\n");
    auto a = Park(parkA);
    ASSERT_EQ(Report(*a, "Savanna", 50), "");
    // Watching starts after the report, so the lines collected belong to the load that follows.
    WatchLog();

    const LeaderboardPage page = Load(*a);
    ASSERT_TRUE(page.ok) << page.reason;
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Jungle", "Savanna"}));
    // Five .score files are broken; notes.txt has another extension and does not raise the count.
    EXPECT_EQ(page.skipped, 5);
    for (const char* name : {"noise.score", "huge.score", "future.score", "nan.score", "path.score"})
        EXPECT_TRUE(Logged(std::string("the entry ") + name + " was skipped")) << name;
    EXPECT_TRUE(fs::exists(folder / "huge.score")) << "another park's file is never touched";
}

TEST_P(SharedRemoteBoard, TheOldestSecondCopyOfAParkGivesWay) {
    // The planted file carries the first park's id under another file name. It has the higher
    // score, 900 against 50, but the older time, 1000 against 2000, so the newer entry must win by
    // time and not by score.
    remoteFiles.Write("leaderboard/copy.score",
                      "tuskara-score 1\nid=" + IdOf(parkA) + "\nname=Old Savanna\nscore=900\nat=1000\n");
    auto a = Park(parkA);
    ASSERT_EQ(Report(*a, "Savanna", 50, 2000), "");
    EXPECT_EQ(Names(Load(*a)), (std::vector<std::string>{"Savanna"}));
}

INSTANTIATE_TEST_SUITE_P(Remotes, SharedRemoteBoard, testing::Values(Backing::Folder, Backing::WebDav), BackingName);

// Without a remote the parks played on this machine share the board in the user's own data folder.
TEST_F(LeaderboardWorld, WithoutARemoteThisMachinesParksAreRanked) {
    // No remote was saved into the settings folder, which is what sends both parks to the
    // machine's folder. Each park's file there is named after its id.
    auto a = Park(parkA);
    auto b = Park(parkB);
    ASSERT_EQ(Report(*a, "Savanna", 10), "");
    ASSERT_EQ(Report(*b, "Tundra", 20), "");
    const LeaderboardPage page = Load(*a);
    ASSERT_TRUE(page.ok) << page.reason;
    EXPECT_FALSE(page.cloud);
    EXPECT_EQ(Names(page), (std::vector<std::string>{"Tundra", "Savanna"}));
    EXPECT_TRUE(fs::exists(machine.path() / DesktopLeaderboard::kFolder / (IdOf(parkA) + ".score")));
}

TEST_F(LeaderboardWorld, AnEmptyBoardIsNoFailure) {
    // The temporary board lives until the end of this full expression, so it is still there while
    // Load waits for the answer.
    const LeaderboardPage page = Load(*Park(parkA));
    EXPECT_TRUE(page.ok) << page.reason;
    EXPECT_TRUE(page.entries.empty());
}

// A remote that is down or silent: both calls answer with the reason once the service's time-out is over.
TEST_F(LeaderboardWorld, ARemoteThatIsDownOrSilentReportsFailure) {
    // The probe finds an address that is free, and the inner block ends it before the address is
    // used, so nobody is listening there.
    std::string closedPort;
    {
        nettest::BoundSocket probe;
        closedPort = probe.Address() + "/";
    }
    // The answer is held back for 8000 ms, longer than the 3000 ms operation limit set in Park, so
    // the client gives up first.
    nettest::LocalHttpServer silent({200, "late", std::chrono::milliseconds(8000)});
    for (const std::string& address : {closedPort, silent.Address() + "/"}) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(CloudRemote::Save(settings.path(), {CloudRemote::Kind::WebDav, address, "u", "pw"}).ok);
        auto a = Park(parkA);
        const auto problem = Report(*a, "Savanna", 10);
        // A missing value would mean that WaitFor ran out of time; the service has to answer by
        // itself, and with a reason.
        ASSERT_TRUE(problem.has_value());
        EXPECT_FALSE(problem->empty());
        const LeaderboardPage page = Load(*a);
        EXPECT_FALSE(page.ok);
        EXPECT_FALSE(page.reason.empty());
        EXPECT_EQ(page.reason.find("pw"), std::string::npos) << "the password stays out of messages";
    }
}

TEST(ScoreEntry, WritesAndReadsBackAndRefusesWhatIsNoEntry) {
    std::string why;
    const ScoreEntry written{"3a61f0", "Zoo 동물원 🐘\nsecond line", 1234.5, 1'798'156'800'000};
    const auto read = ScoreEntry::Parse(ScoreEntry::Write(written), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(read->id, "3a61f0");
    EXPECT_EQ(read->name, "Zoo 동물원 🐘second line") << "a line break never reaches the file";
    EXPECT_EQ(read->score, 1234.5);
    EXPECT_EQ(read->at, 1'798'156'800'000);

    const std::string head = "tuskara-score 1\n";
    // Each text breaks one rule: nothing at all, a foreign header, no id, a space in the id, a
    // negative score, a score too large for a double, trailing letters, a time that is no number,
    // no time, an id of 65 characters, and a name of 5000.
    for (const std::string& text : {std::string{}, std::string("tuskara-slot 1\n"), head + "score=1\nat=1\n",
                                    head + "id=a b\nscore=1\nat=1\n", head + "id=a\nscore=-1\nat=1\n",
                                    head + "id=a\nscore=1e999\nat=1\n", head + "id=a\nscore=12x\nat=1\n",
                                    head + "id=a\nscore=1\nat=soon\n", head + "id=a\nscore=1\n",
                                    head + "id=" + std::string(65, 'a') + "\nscore=1\nat=1\n",
                                    head + "id=a\nscore=1\nat=1\nname=" + std::string(5000, 'n')}) {
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_FALSE(ScoreEntry::Parse(text, why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
