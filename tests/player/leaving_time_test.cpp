#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"
#include "tests/player/SaveWorld.h"

namespace {

using namespace std::chrono_literals;

constexpr int64_t kSecond = 1'000;
constexpr int64_t kHour = 3'600 * kSecond;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kNow = 1'797'931'800'000;  // 2026-12-22 09:30 UTC
constexpr int64_t kLeftAt = kNow - 6 * kHour;

// One session of the park as the leaving time sees it: the record loaded from the file, the takings collected
// or left waiting, 25 seconds of play with a regular write, and the session's end.
class LeavingTimeTest : public SaveWorld {
protected:
    ~LeavingTimeTest() override { platform::Clock::Unpin(); }

    enum class End { Killed, Quit };

    void SeedLeftAt(int64_t leftAt) {
        File().Save<int64_t>("offlinetime", leftAt);
        NextRun();
    }

    // What the next start finds as its leaving time after a session whose clock reads `clock`.
    int64_t Session(int64_t clock, bool collect, End end) {
        platform::Clock::Pin(clock);
        LoadData();
        if (collect) Controller().RestartLeavingTime(platform::Clock::NowMilliseconds());
        platform::Clock::Advance(25 * kSecond);
        Player().gold.SetValue(Player().gold.Value() + 2.5);  // a ticket, written with the regular write
        Controller().SavePlayer(ESaveType::Goods);
        Controller().Tick(0.0);
        Controller().Tick(SaveLoadController::kSyncDelaySeconds);
        FinishWrite();
        if (end == End::Quit) {
            platform::Clock::Advance(5 * kSecond);
            Controller().RecordLeavingTime(platform::Clock::NowMilliseconds());
            Controller().SavePlayer(ESaveType::CloseType);
            Controller().SyncNow();
        }
        // Killed or not, the next start reads what reached storage.
        Controller().Open(SavePath().parent_path());
        Player() = User{};
        LoadData();
        return Player().offlinetime.Value();
    }

    static void FinishWrite() {
        for (int i = 0; i < 5000 && Controller().SyncInFlight(); ++i) std::this_thread::sleep_for(1ms);
        platform::MainThread::Drain();
    }
};

TEST_F(LeavingTimeTest, TheNextStartCountsOnlyTheTimeReallyAway) {
    struct Case {
        const char* story;
        int64_t clock;  // the session's clock
        bool collect;
        End end;
        int64_t nextLeftAt;
    };
    const Case cases[] = {
        // Played time is never time away: the regular write recorded the moment.
        {"collected, played, killed", kNow, true, End::Killed, kNow + 25 * kSecond},
        {"collected, played, quit", kNow, true, End::Quit, kNow + 30 * kSecond},
        // Takings still on the welcome-back screen wait for the next start, whatever ended this one.
        {"not collected, killed", kNow, false, End::Killed, kLeftAt},
        {"not collected, quit", kNow, false, End::Quit, kLeftAt},
        // A clock a day back neither pays nor moves the leaving time back a day (which would pay a day later).
        {"clock a day back, collected, killed", kNow - kDay, true, End::Killed, kLeftAt},
        {"clock a day back, collected, quit", kNow - kDay, true, End::Quit, kLeftAt},
        {"clock a day ahead, collected, quit", kNow + kDay, true, End::Quit, kNow + kDay + 30 * kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        SeedLeftAt(kLeftAt);
        EXPECT_EQ(Session(c.clock, c.collect, c.end), c.nextLeftAt);
    }
}

// The clock at a day ahead, then right, then the same day ahead: the day is counted once, at the first session.
TEST_F(LeavingTimeTest, AClockMovedAheadAndBackCountsItsTimeAwayOnce) {
    SeedLeftAt(kLeftAt);
    int64_t counted = 0;
    for (const int64_t clock : {kNow + kDay, kNow + 60 * kSecond, kNow + kDay + 120 * kSecond}) {
        platform::Clock::Pin(clock);
        LoadData();
        counted += std::max<int64_t>(0, clock - Player().offlinetime.Value());
        Session(clock, true, End::Quit);
    }
    EXPECT_EQ(counted, kDay + 6 * kHour + 90 * kSecond)
        << "the first session's time away, then the 90 seconds between the two sessions a day ahead";
}

// Loading the record holds its leaving time until the main scene releases it; a file opened anew starts
// unheld, since its record is still to be loaded.
TEST_F(LeavingTimeTest, TheLoadedRecordHoldsItsLeavingTimeUntilReleased) {
    EXPECT_FALSE(Controller().LeavingTimeHeld());
    LoadData();
    EXPECT_TRUE(Controller().LeavingTimeHeld());
    Controller().RecordLeavingTime(kNow);
    EXPECT_EQ(Player().offlinetime.Value(), 0) << "held";
    Controller().ReleaseLeavingTime();
    Controller().RecordLeavingTime(kNow);
    EXPECT_EQ(Player().offlinetime.Value(), kNow);
    EXPECT_EQ(File().Load<int64_t>("offlinetime"), kNow);
    Controller().Open(SavePath().parent_path());
    EXPECT_FALSE(Controller().LeavingTimeHeld());
}

}  // namespace
