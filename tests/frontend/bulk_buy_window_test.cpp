#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/savefile/SaveFile.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

// The moment the run is pinned to, 2026-12-22 09:30 UTC.
constexpr int64_t kNow = 1'797'931'800'000;
constexpr double kGold = 10'000'000.0;
constexpr const char* kHorseId = "horse-1";

// A returning player with ten million gold and the horse at level 1.
void SeedRecord(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow, "Tester", kGold);
    platform::RecordsByString items;
    items.insert(kHorseId, testsupport::OwnedItem(1, kHorseId));
    file.Save("items", items);
    ASSERT_TRUE(file.Sync().ok);
}

// The gold the horse's level from `level` costs (300, then 300 + 30 x level): the shipped price, no discount.
double HorsePrice(int64_t level) { return level == 1 ? 300.0 : 300.0 + 30.0 * static_cast<double>(level); }

// The real program in an offscreen window, played by the script verbs: on the horse's screen the quantity goes
// to x10 and one press buys ten levels; then to max, and one press buys every level the gold left pays for.
TEST(BulkBuyWindow, TenLevelsThenAsManyAsTheGoldPaysForReachTheRecord) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    SeedRecord(data);
    const auto script = scratch.Write("play.txt",
                                      "wait-scene SceneMain\n"
                                      "wait-frames 30\n"
                                      "click-object 1\n"
                                      "wait-screen zooinfo\n"
                                      "wait-frames 10\n"
                                      "click-button zooinfo quantityBtn\n"
                                      "wait-frames 5\n"
                                      "click-button zooinfo makeBtn\n"
                                      "wait-frames 10\n"
                                      "click-button zooinfo quantityBtn\n"
                                      "wait-frames 5\n"
                                      "click-button zooinfo quantityBtn\n"
                                      "wait-frames 5\n"
                                      "click-button zooinfo makeBtn\n"
                                      "wait-frames 30\n"
                                      "quit\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "", "--login guest --size 540x960 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    platform::SaveFile record(data / "myfile.es3");
    const auto items = record.Load<platform::RecordsByString>("items");
    ASSERT_TRUE(items && items->find(kHorseId) != nullptr);
    const int32_t level = items->find(kHorseId)->Get<int32_t>("level").value_or(0);
    double paid = 0.0;
    for (int64_t from = 1; from < level; ++from) paid += HorsePrice(from);
    const double gold = record.Load<double>("gold").value_or(-1.0);
    EXPECT_GT(level, 11 + 100) << "max buys far more than the ten levels before it";
    EXPECT_NEAR(gold, kGold - paid, 1e-6 * kGold) << "every level paid at its single price";
    EXPECT_GE(gold, 0.0);
    EXPECT_LT(gold, HorsePrice(level)) << "max leaves less than the next level costs";

    std::ifstream settings(data / "settings.txt");
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_NE(text.str().find("buyquantity=int:0"), std::string::npos) << "the choice of max is remembered";
}

}  // namespace
