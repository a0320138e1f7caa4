#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/savefile/SaveFile.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kSecond = 1'000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
// 2026-12-22 09:30 UTC, and the same day five minutes later.
constexpr int64_t kNow = 1'797'931'800'000;
constexpr const char* kNowText = "2026-12-22T09:30:00Z";
constexpr const char* kFiveMinutesLaterText = "2026-12-22T09:35:00Z";
// A park without animals earns 50 gold a minute, so its takings away are 5 gold a minute, two hours at most.
constexpr double kTakingsCap = 600.0;

// A player who attended today and left the park six hours ago: the start offers the capped takings.
void SeedRecord(const fs::path& data) {
    fs::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow);
    file.Save<int64_t>("offlinetime", kNow - 6 * kHour);
    ASSERT_TRUE(file.Sync().ok);
}

platform::SaveFile Record(const fs::path& data) { return platform::SaveFile(data / "myfile.es3"); }

// Plays `steps` in the real program at `now` and kills it (SIGKILL) as soon as the marker picture the steps
// end with is written. Fails when the run ends by itself or the marker never comes.
void PlayAndKill(const fs::path& scratch, const fs::path& data, const char* now, const std::string& steps) {
    const fs::path marker = scratch / "marker.png";
    const auto script = testsupport::TempDir::WriteTo(
        scratch / "kill.txt", steps + "screenshot " + marker.string() + "\nwait-frames 20000\n");
    const std::string problem = testsupport::KillAtMarker(
        scratch, "", "--login guest --size 540x960 " + testsupport::ScriptedRun(now, data, script), marker);
    ASSERT_EQ(problem, "");
}

// Plays `steps` at `now` to their end, which closes the window.
void Play(const fs::path& scratch, const fs::path& data, const char* now, const std::string& steps) {
    const auto script = testsupport::TempDir::WriteTo(scratch / "play.txt", steps + "quit\n");
    const auto run = testsupport::RunWindowProgram(
        scratch, "", "--login guest --size 540x960 " + testsupport::ScriptedRun(now, data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

constexpr const char* kCollect =
    "wait-scene SceneMain\n"
    "wait-screen offline\n"
    "click-button offline closeBtn\n";

// Six hours' takings are collected, the park plays 25 seconds and is killed; started again five minutes later
// it offers only those five minutes, not the six hours once more.
TEST(OfflineKillWindow, TakingsCollectedBeforeAKillAreNotOfferedAgain) {
    testsupport::TempDir scratch;
    const fs::path data = scratch.path() / "data";
    SeedRecord(data);

    ASSERT_NO_FATAL_FAILURE(PlayAndKill(scratch.path(), data, kNowText,
                                        std::string(kCollect) + "wait-frames 1500  # 25 game seconds of play\n"));
    const double afterFirst = Record(data).Load<double>("gold").value_or(0.0);
    EXPECT_GE(afterFirst, 500.0 + kTakingsCap) << "the six hours were paid, and that is on disk";
    const int64_t leftAt = Record(data).Load<int64_t>("offlinetime").value_or(0);
    // The last regular write came at most two game seconds before the marker.
    EXPECT_GE(leftAt, kNow + 20 * kSecond) << "the regular writes recorded the running park";

    ASSERT_NO_FATAL_FAILURE(Play(scratch.path(), data, kFiveMinutesLaterText,
                                 std::string(kCollect) + "wait-frames 30\n"));
    const double paidAgain = Record(data).Load<double>("gold").value_or(0.0) - afterFirst;
    // About 4.6 minutes at 5 gold a minute, and the tickets of the second run's few frames.
    EXPECT_GT(paidAgain, 15.0);
    EXPECT_LT(paidAgain, 60.0) << "the six hours were paid again";
}

// Closing the window on the welcome-back screen declines nothing: the next start offers the same takings,
// which are paid once.
TEST(OfflineKillWindow, ClosingTheWindowOnTheWelcomeBackScreenKeepsTheTakingsForTheNextStart) {
    testsupport::TempDir scratch;
    const fs::path data = scratch.path() / "data";
    SeedRecord(data);

    ASSERT_NO_FATAL_FAILURE(Play(scratch.path(), data, kNowText, "wait-scene SceneMain\nwait-screen offline\n"));
    EXPECT_EQ(Record(data).Load<int64_t>("offlinetime"), kNow - 6 * kHour) << "the takings still count from then";
    const double before = Record(data).Load<double>("gold").value_or(0.0);

    ASSERT_NO_FATAL_FAILURE(Play(scratch.path(), data, kFiveMinutesLaterText,
                                 std::string(kCollect) + "wait-frames 30\n"));
    const double paid = Record(data).Load<double>("gold").value_or(0.0) - before;
    EXPECT_GE(paid, kTakingsCap);
    EXPECT_LT(paid, kTakingsCap + 30.0) << "paid once";
}

}  // namespace
