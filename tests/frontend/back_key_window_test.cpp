#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/savefile/SaveFile.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

// The moment the run is pinned to, 2026-12-22 09:30 UTC.
constexpr int64_t kNow = 1'797'931'800'000;
constexpr int64_t kHour = 3'600'000;

// A player last seen an hour ago, with yesterday's attendance taken.
void SeedRecord(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow - 24 * kHour);
    file.Save<int64_t>("offlinetime", kNow - kHour);
    ASSERT_TRUE(file.Sync().ok);
}

// The real program in an offscreen window, played by keyboard and mouse: Esc takes the day's attendance and
// then collects the offline takings (neither asks to leave the game); a lane's booth and a closed lane open
// the lanes screen. The record written on the way out holds the day and the takings, paid once.
TEST(BackKeyWindow, EscClosesTheFirstScreensAndABoothOrAClosedLaneOpensTheLanes) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    SeedRecord(data);
    const auto script = scratch.Write("play.txt",
                                      "wait-scene SceneMain\n"
                                      "wait-screen attend\n"
                                      "key Escape                  # takes the day plainly\n"
                                      "wait-screen offline\n"
                                      "wait-frames 30\n"
                                      "key Escape                  # collects the hour away plainly\n"
                                      "wait-frames 30\n"
                                      "click-object Booth2\n"
                                      "wait-screen lanes\n"
                                      "key Escape\n"
                                      "wait-frames 30\n"
                                      "click-object BillingPoint3  # closed\n"
                                      "wait-screen lanes\n"
                                      "key Escape\n"
                                      "wait-frames 30\n"
                                      "key Escape\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "", "--login guest --size 1280x720 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    platform::SaveFile record(data / "myfile.es3");
    ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
    EXPECT_EQ(record.Load<int32_t>("attendday"), 2) << "the day taken by Esc";
    EXPECT_EQ(record.Load<int32_t>("attendcount"), 2);
    // An hour away at a tenth of 50 gold a minute: 300, paid once and not doubled.
    const double gold = record.Load<double>("gold").value_or(0.0);
    EXPECT_GE(gold, 800.0);
    EXPECT_LT(gold, 1'100.0);
}

}  // namespace
