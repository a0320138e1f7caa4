#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/savefile/SaveFile.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

namespace fs = std::filesystem;

// The moment the runs are pinned to, 2026-12-22 09:30 UTC.
constexpr int64_t kNow = 1'797'931'800'000;

// A player who attended today (so no tutorial starts) with the 500 gold that pay for the first three purchases.
void SeedRecord(const fs::path& data) {
    fs::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow);
    ASSERT_TRUE(file.Sync().ok);
}

bool LaneOneRaised(const platform::SaveFile& record) {
    const auto lanes = record.Load<platform::IntsByInt>("billing");
    return lanes && lanes->find(1) != nullptr && *lanes->find(1) == 2;
}

bool BusEnlarged(const platform::SaveFile& record) { return record.Load<int32_t>("visitorsize").value_or(0) > 1; }

bool AnimalBought(const platform::SaveFile& record) {
    const auto items = record.Load<platform::RecordsByString>("items");
    return items && !items->empty();
}

// One purchase by mouse, then the marker picture a few frames later; the run would go on for minutes.
struct Purchase {
    const char* name;
    const char* steps;
    std::function<bool(const platform::SaveFile&)> inRecord;
};

// Plays `steps` in the real program over the data folder and kills it (SIGKILL, no way out) as soon as the
// marker picture is written, ten frames after the purchase: a sixth of a game second, well before the regular
// write two game seconds after a change. Fails the test when the run ends by itself or the marker never comes.
void BuyAndKill(const fs::path& scratch, const fs::path& data, const std::string& steps) {
    const fs::path marker = scratch / "bought.png";
    const auto script = testsupport::TempDir::WriteTo(scratch / "buy.txt",
                                                      "wait-scene SceneMain\n"
                                                      "wait-frames 30\n" +
                                                          steps +
                                                          "wait-frames 10\n"
                                                          "screenshot " + marker.string() +
                                                          "\n"
                                                          "wait-frames 20000\n");
    const std::string problem = testsupport::KillAtMarker(
        scratch, "", "--login guest --size 540x960 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script),
        marker);
    ASSERT_EQ(problem, "") << "the purchase was not made";
}

// A purchase is written at once, not with the regular write: the real program, killed a sixth of a game second
// after each of the first three purchases a player makes (a lane raised, the bus enlarged after scrolling to its
// stop, an animal bought), keeps every one of them in the save file, which stays whole.
TEST(PurchaseKill, EachPaidPurchaseIsInTheSaveFileWhenTheGameIsKilledRightAfterIt) {
    testsupport::TempDir scratch;
    const fs::path data = scratch.path() / "data";
    SeedRecord(data);
    const Purchase purchases[] = {
        {"lane raise",
         "click-object BillingPoint1\nwait-screen lanes\nwait-frames 10\nclick-button lanes upgradeBtn 0\n",
         LaneOneRaised},
        {"bus size", "click-object BusStop\nwait-screen boat\nwait-frames 10\nclick-button boat sizeButton\n",
         BusEnlarged},
        {"animal", "click-object 1\nwait-screen zooinfo\nwait-frames 10\nclick-button zooinfo makeBtn\n",
         AnimalBought},
    };
    // After the first kill the park has a leaving time (its last regular write), so it welcomes the player back.
    const std::string collect = "wait-screen offline\nclick-button offline closeBtn\n";
    for (size_t k = 0; k < std::size(purchases); ++k) {
        SCOPED_TRACE(purchases[k].name);
        ASSERT_NO_FATAL_FAILURE(BuyAndKill(scratch.path(), data, (k > 0 ? collect : "") + purchases[k].steps));
        platform::SaveFile record(data / "myfile.es3");
        ASSERT_FALSE(record.LoadProblem()) << *record.LoadProblem();
        EXPECT_LT(record.Load<double>("gold").value_or(500.0), 500.0) << "the price was paid";
        for (size_t earlier = 0; earlier <= k; ++earlier)
            EXPECT_TRUE(purchases[earlier].inRecord(record)) << purchases[earlier].name << " is missing";
    }
}

}  // namespace
