#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "economy/GameDocument.h"
#include "platform/engine/MainThread.h"
#include "tests/player/SaveWorld.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class SaveSyncTest : public SaveWorld {
protected:
    // The gold the file in storage holds, or nothing when there is no file.
    std::optional<double> StoredGold() const {
        if (!fs::exists(SavePath())) return std::nullopt;
        return platform::SaveFile(SavePath()).Load<double>("gold");
    }

    // Lets the write in flight finish and hands its result to the main thread, as the next frame would.
    static void FinishWrite() {
        for (int i = 0; i < 5000 && Controller().SyncInFlight(); ++i) {
            platform::MainThread::Drain();
            std::this_thread::sleep_for(1ms);
        }
        platform::MainThread::Drain();
    }

    static void EarnTicket(double gold) {
        Player().gold.SetValue(Player().gold.Value() + gold);
        Controller().SavePlayer(ESaveType::Goods);
    }
};

// Ticket income waits for the delay, coalesced into one write; an upgrade (a group only paying changes) goes
// at the next frame.
TEST_F(SaveSyncTest, PlayIsWrittenAfterTheDelayAndPurchasesAtOnce) {
    EarnTicket(10);
    Controller().Tick(100.0);
    EarnTicket(10);
    Controller().Tick(100.0 + SaveLoadController::kSyncDelaySeconds / 2);
    EXPECT_FALSE(Controller().SyncInFlight());
    EXPECT_FALSE(StoredGold());
    Controller().Tick(100.0 + SaveLoadController::kSyncDelaySeconds);
    FinishWrite();
    EXPECT_EQ(StoredGold(), 520.0);
    EXPECT_FALSE(Controller().HasUnsyncedChanges());

    Controller().Tick(200.0);
    EXPECT_FALSE(Controller().SyncInFlight()) << "nothing changed, nothing written";
    Controller().SavePlayer(ESaveType::Billing);
    EarnTicket(5);
    Controller().Tick(200.0);
    FinishWrite();
    EXPECT_EQ(StoredGold(), 525.0);
}

// Gold paid or collected through the game document goes at once; a visitor's ticket waits.
TEST_F(SaveSyncTest, PaymentsAndCollectedRewardsThroughTheGameDocumentAreWrittenAtOnce) {
    auto& document = Singleton<GameDocument>::Instance();
    struct Case {
        const char* what;
        EGoodsType type;
        double count;
        bool noti;
        bool atOnce;
    };
    for (const Case& c : {Case{"ticket", EGoodsType::Gold, 7, false, false},
                          Case{"payment", EGoodsType::Gold, -7, false, true},
                          Case{"collected reward", EGoodsType::Gold, 30, true, true},
                          Case{"diamonds", EGoodsType::Diamond, 2, false, true}}) {
        SCOPED_TRACE(c.what);
        document.ChangeGoods(c.type, c.count, c.noti);
        Controller().Tick(10.0);
        EXPECT_EQ(Controller().HasUnsyncedChanges(), !c.atOnce) << "a payment is in storage before the next frame";
        Controller().Tick(10.0 + SaveLoadController::kSyncDelaySeconds);  // the ticket's turn
        FinishWrite();
        EXPECT_FALSE(Controller().HasUnsyncedChanges());
    }
    EXPECT_EQ(StoredGold(), 530.0);
}

// While a regular write is in flight no second starts, and what changed meanwhile goes with the next one; a
// payment meanwhile waits for the write in flight and then writes the newest before the frame goes on.
TEST_F(SaveSyncTest, AtMostOneWriteIsInFlightAndNoChangeIsLost) {
    constexpr double delay = SaveLoadController::kSyncDelaySeconds;
    EarnTicket(1);
    Controller().Tick(0.0);
    Controller().Tick(delay);
    ASSERT_TRUE(Controller().SyncInFlight());
    EarnTicket(1);
    Controller().Tick(delay);
    Controller().Tick(3 * delay);  // still the first write's turn
    FinishWrite();
    EXPECT_TRUE(Controller().HasUnsyncedChanges());
    Controller().Tick(4 * delay);
    FinishWrite();
    EXPECT_EQ(StoredGold(), 502.0);

    EarnTicket(1);
    Controller().Tick(5 * delay);
    Controller().Tick(6 * delay);
    ASSERT_TRUE(Controller().SyncInFlight());
    EarnTicket(1);
    Controller().SyncSoon();
    Controller().Tick(6 * delay);
    EXPECT_FALSE(Controller().SyncInFlight());
    EXPECT_FALSE(Controller().HasUnsyncedChanges());
    EXPECT_EQ(StoredGold(), 504.0);
}

// A folder that cannot be written is told once when writing starts failing, kept as the problem while it
// fails, and forgotten once a write succeeds; the changes are written again meanwhile.
TEST_F(SaveSyncTest, AFailingWriteIsToldOnceAndRetriedUntilItWorks) {
    testsupport::TempDir data;
    const fs::path blocked = data.path() / "blocked";
    data.Write("blocked", "a file where the folder should be");
    Controller().Open(blocked);
    std::vector<std::string> told;
    auto subscription = Controller().SyncFailed().Subscribe([&told](const std::string& why) { told.push_back(why); });

    EarnTicket(3);
    for (double now : {0.0, 2.0, 4.0, 6.0}) {
        Controller().SyncSoon();
        Controller().Tick(now);
        FinishWrite();
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("blocked"), std::string::npos) << told[0];
    ASSERT_TRUE(Controller().WriteProblem());
    EXPECT_TRUE(Controller().HasUnsyncedChanges());

    fs::remove(blocked);
    Controller().Tick(8.0);
    Controller().Tick(8.0 + SaveLoadController::kSyncDelaySeconds);
    FinishWrite();
    EXPECT_FALSE(Controller().WriteProblem());
    EXPECT_EQ(platform::SaveFile(blocked / SaveLoadController::kFileName).Load<double>("gold"), 503.0);
}

// Leaving writes at once and waits, also while a background write is still in flight.
TEST_F(SaveSyncTest, SyncNowWaitsForTheWriteInFlightAndWritesTheNewest) {
    Controller().SyncSoon();
    Controller().Tick(0.0);
    EarnTicket(40);
    const auto result = Controller().SyncNow();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(StoredGold(), 540.0);
    FinishWrite();  // the older write's late result changes nothing
    EXPECT_FALSE(Controller().WriteProblem());
    EXPECT_EQ(StoredGold(), 540.0);
}

}  // namespace
