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

// A player who has been here before: named, attended today, and owning the cafe, last emptied an hour ago.
void SeedRecord(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow);
    platform::RecordsByString items;
    items.insert("cafe-1", testsupport::OwnedItem(11, "cafe-1", kNow - kHour));
    file.Save("items", std::move(items));
    ASSERT_TRUE(file.Sync().ok);
}

// The real program in an offscreen window: the player taps the cafe in the park and collects it after an ad,
// then spins the roulette from the HUD, closes it and leaves. The record written on the way out holds both.
TEST(RewardWindow, ACafeCollectedAndARouletteSpinByMouseReachTheRecord) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    SeedRecord(data);
    const auto script = scratch.Write("play.txt",
                                      "wait-screen login\n"
                                      "click-button login guestBtn\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n"
                                      "wait-scene SceneMain\n"
                                      "wait-frames 30\n"
                                      "click-object cafe\n"
                                      "wait-screen fieldshop\n"
                                      "click-button fieldshop watchAdBtn\n"
                                      "wait-frames 60\n"
                                      "click-button main roulette\n"
                                      "wait-screen roulette\n"
                                      "click-button roulette spinBtn\n"
                                      "wait-frames 420            # the wheel turns for at most five seconds\n"
                                      "click-button roulette closeBtn\n"
                                      "wait-frames 30\n"
                                      "key Escape\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "TUSKARA_ADS=instant TUSKARA_AD_REFILL=0",
        "--size 540x960 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    platform::SaveFile record(data / "myfile.es3");
    ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
    // An hour of the cafe at 50 gold a minute is 180 gold, on top of any tickets paid meanwhile.
    EXPECT_GE(record.Load<double>("gold").value_or(0.0), 680.0);
    const auto items = record.Load<platform::RecordsByString>("items");
    ASSERT_TRUE(items && items->find("cafe-1") != nullptr);
    EXPECT_GE(items->find("cafe-1")->Get<int64_t>("fieldshopgettime").value_or(0), kNow);
    const int32_t diamonds = record.Load<int32_t>("diamond").value_or(-1);
    EXPECT_GE(diamonds, 40);
    EXPECT_LE(diamonds, 90);
    EXPECT_EQ(diamonds % 10, 0);
    EXPECT_EQ(record.Load<int32_t>("roulettecount"), 4);
    EXPECT_EQ(record.Load<int32_t>("roulettespin"), 0);
}

}  // namespace
