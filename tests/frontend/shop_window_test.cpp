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

platform::RecordsByInt Progress(int key, int32_t count, const char* doneField) {
    platform::SaveRecord record;
    record.Set<int32_t>("count", count);
    record.Set<bool>(doneField, false);
    platform::RecordsByInt records;
    records.insert(key, record);
    return records;
}

// A player who attended today, owns their first animal kind (the first accumulated quest is finished) and has
// reached the first milestone (a horse bought), with neither collected yet.
void SeedRecord(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow);
    file.Save("quest", Progress(201, 1, "IsGet"));
    file.Save("sequence", Progress(1, 1, "isDone"));
    ASSERT_TRUE(file.Sync().ok);
}

// The real program in an offscreen window, played by mouse: the shop's first pack is taken, the first diamond
// upgrade bought, the finished quest and the reached milestone collected; then the player leaves. The record
// written on the way out holds all four.
TEST(ShopWindow, APackAnUpgradeAQuestAndAMilestoneTakenByMouseReachTheRecord) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    SeedRecord(data);
    const auto script = scratch.Write("play.txt",
                                      "wait-scene SceneMain\n"
                                      "wait-frames 30\n"
                                      "click-button main shop\n"
                                      "wait-screen shop\n"
                                      "click-button shop clickAction 0\n"
                                      "wait-screen shopdetail\n"
                                      "click-button shopdetail buyBtn\n"
                                      "wait-frames 30\n"
                                      "click-button shop closeBtn\n"
                                      "wait-frames 30\n"
                                      "click-button main diamondshop\n"
                                      "wait-screen diamondshop\n"
                                      "click-button diamondshop upgradeBtn 0\n"
                                      "wait-frames 10\n"
                                      "click-button diamondshop closeBtn\n"
                                      "wait-frames 30\n"
                                      "click-button main quest\n"
                                      "wait-screen quest\n"
                                      "click-button quest tabs 1\n"
                                      "wait-frames 10\n"
                                      "click-button quest getBtn 0\n"
                                      "wait-frames 10\n"
                                      "click-button quest closeBtn\n"
                                      "wait-frames 30\n"
                                      "click-button sequence clickAction\n"
                                      "wait-frames 30\n"
                                      "key Escape\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "", "--login guest --size 540x960 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    platform::SaveFile record(data / "myfile.es3");
    ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
    // 100 from the pack, 5 for the first walking-speed level, 10 from the quest and 10 from the milestone.
    EXPECT_EQ(record.Load<int32_t>("diamond"), 100 - 5 + 10 + 10);
    const auto shop = record.Load<platform::RecordsByInt>("shop");
    ASSERT_TRUE(shop && shop->find(5) != nullptr);
    EXPECT_EQ(shop->find(5)->Get<bool>("buycash"), true);
    const auto upgrades = record.Load<platform::RecordsByInt>("diamondupgrade");
    ASSERT_TRUE(upgrades && upgrades->find(1) != nullptr);
    EXPECT_EQ(upgrades->find(1)->Get<int32_t>("level"), 1);
    const auto quests = record.Load<platform::RecordsByInt>("quest");
    ASSERT_TRUE(quests && quests->find(201) != nullptr);
    EXPECT_EQ(quests->find(201)->Get<bool>("IsGet"), true);
    const auto milestones = record.Load<platform::RecordsByInt>("sequence");
    ASSERT_TRUE(milestones && milestones->find(1) != nullptr);
    EXPECT_EQ(milestones->find(1)->Get<bool>("isDone"), true);
    EXPECT_EQ(milestones->find(2)->Get<bool>("isDone"), false);
}

}  // namespace
