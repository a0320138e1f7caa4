#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScreenRegistry.h"
#include "rewards/FirstSessionWorld.h"
#include "tables/TableManager.h"

namespace {

using namespace firstsession;

// Takes the attendance with the record in the given state.
struct Before {
    // Days already taken in the current cycle, 0 to 6. Taking day 7 turns 6 into 0, not 7.
    int32_t attendday;
    // Attendances taken in total. It keeps growing when the cycle wraps, so day 0 with a count of
    // 7 is a returning player, not a new one.
    int32_t attendcount;
    int64_t attendtime;
};

void Prepare(FirstSessionWorld& w, Before before) {
    w.Player().attendday.SetValue(before.attendday);
    w.Player().attendcount.SetValue(before.attendcount);
    w.Player().attendtime.SetValue(before.attendtime);
    // An hour away gives the player offline takings to collect. Tests that want no offline screen
    // set this back to 0 after Prepare().
    w.Player().offlinetime.SetValue(kNow - kHour);
}

TEST(Attendance, TheCycleGivesTheNextDayWhateverWasSkippedAndStartsAgainAfterDaySeven) {
    struct Case {
        const char* what;
        Before before;
        bool ad;
        int32_t diamonds;
        int32_t dayAfter;
        const char* toast;
    };
    // The day paid is attendday + 1, however old attendtime is: three days after day 3, day 4
    // still comes with its 20 diamonds. The ad doubles the table's amount, so day 6 pays 2 * 30 =
    // 60.
    const std::vector<Case> cases{
        {"day 2, the day after day 1", {1, 1, kNow - kDay}, false, 10, 2, "Day 2 check-in complete!"},
        {"day 4 after two days skipped", {3, 3, kNow - 3 * kDay}, false, 20, 4, "Day 4 check-in complete!"},
        {"day 6 doubled by the ad", {5, 5, kNow - kDay}, true, 60, 6, "Day 6 check-in complete!"},
        {"day 7 starts the cycle again", {6, 6, kNow - kDay}, false, 100, 0, "Day 7 check-in complete!"},
        {"day 1 again, a month later", {0, 7, kNow - 31 * kDay}, false, 5, 1, "Day 1 check-in complete!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FirstSessionWorld w;
        Prepare(w, c.before);
        w.Start();
        FirstSessionWorld::Show(attendUI::kName);
        (c.ad ? w.attend->adBtn : w.attend->getBtn)->Click();
        w.Frames(2);
        EXPECT_EQ(w.Player().diamond.Value(), c.diamonds);
        EXPECT_EQ(w.Player().attendday.Value(), c.dayAfter);
        EXPECT_EQ(w.Player().attendcount.Value(), c.before.attendcount + 1);
        EXPECT_EQ(w.Player().attendtime.Value(), kNow);
        EXPECT_EQ(w.Toast(), c.toast);
        EXPECT_FALSE(w.IsShown(attendUI::kName));
        EXPECT_TRUE(w.IsShown(offlineUI::kName)) << "a returning player's takings follow";
        EXPECT_FALSE(w.Document().IsTutorial);
    }
}

TEST(Attendance, TheCellsShowEachDaysItemAndCheckTheDaysTaken) {
    FirstSessionWorld w;
    Prepare(w, {3, 3, kNow - kDay});
    w.Start();
    ASSERT_EQ(w.attend->attends.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const attendCell& cell = *w.attend->attends[i];
        EXPECT_EQ(cell.itemimg->sprite.name, "diamond") << i;
        EXPECT_EQ(cell.checkimg->gameObject().activeSelf(), i < 3) << i;
        EXPECT_EQ(cell.dayText->text, "Day " + std::to_string(i + 1));
    }
}

TEST(Attendance, ANewPlayerGetsTheFieldShopsAndTheTutorialButNoOfflineScreen) {
    FirstSessionWorld w;
    w.Player().offlinetime.SetValue(0);
    w.Start();
    FirstSessionWorld::Show(attendUI::kName);
    w.attend->getBtn->Click();
    EXPECT_EQ(w.Player().diamond.Value(), 5);
    EXPECT_EQ(w.Player().attendday.Value(), 1);
    EXPECT_EQ(w.Player().attendcount.Value(), 1);
    for (int key : {11, 12, 13}) EXPECT_TRUE(w.Owns(key)) << key;
    EXPECT_TRUE(w.IsShown(TutorialUI::kName));
    EXPECT_TRUE(w.Document().IsTutorial);
    EXPECT_TRUE(w.IsShown("itemgettoast"));
    EXPECT_FALSE(w.IsShown(TutorialUI::kMessageName)) << "the welcome waits for the day's reward to pass";
    w.Seconds(4.0);
    EXPECT_FALSE(w.IsShown("itemgettoast"));
    EXPECT_EQ(w.tutorial->nowstep, "step00");
    EXPECT_TRUE(w.IsShown(TutorialUI::kMessageName));
    EXPECT_FALSE(w.IsShown(offlineUI::kName));
}

// A returning player who never left (no leaving time) has nothing waiting: the offline screen is skipped.
TEST(Attendance, AReturningPlayerWithoutALeavingTimeSeesNoOfflineScreen) {
    FirstSessionWorld w;
    Prepare(w, {2, 2, kNow - kDay});
    w.Player().offlinetime.SetValue(0);
    w.Start();
    w.attend->getBtn->Click();
    EXPECT_EQ(w.Player().attendday.Value(), 3);
    EXPECT_FALSE(w.IsShown(offlineUI::kName));
}

TEST(Attendance, ItIsDueOnceEveryUtcCalendarDay) {
    struct Case {
        const char* what;
        int64_t attendtime;
        bool due;
    };
    const int64_t midnight = kNow - 9 * kHour - 30 * kMinute;  // 2026-12-22 00:00 UTC
    // Due depends on the UTC date, not on 24 hours having passed: at 09:30 an attendance taken 9 h
    // 30 min 1 s ago is due again, while one taken a second later, at midnight, is not.
    const std::vector<Case> cases{
        {"never taken", 0, true},
        {"taken this morning", midnight + kSecond, false},
        {"taken at midnight today", midnight, false},
        {"taken a second before midnight", midnight - kSecond, true},
        {"taken a week ago", kNow - 7 * kDay, true},
        {"taken later today by a clock that was ahead", kNow + kHour, false},
    };
    FirstSessionWorld w;
    for (const Case& c : cases) {
        w.Player().attendtime.SetValue(c.attendtime);
        EXPECT_EQ(attendUI::IsDue(), c.due) << c.what;
    }
}

TEST(Attendance, TheLastDayOfAMonthIsFollowedByTheFirstOfTheNext) {
    // One second apart, yet the day of the month falls from 31 to 1 and the year changes, so
    // comparing day numbers alone would not do.
    FirstSessionWorld w;
    w.Player().attendtime.SetValue(1'798'761'599'000);  // 2026-12-31 23:59:59 UTC
    platform::Clock::Pin(1'798'761'600'000);             // 2027-01-01 00:00:00 UTC
    EXPECT_TRUE(attendUI::IsDue());
}

// The plain button pressed twice, or pressed while the ad's reward is on its way, pays the day once.
TEST(Attendance, TheDayIsPaidOnceHoweverManyPressesAndRewardsArrive) {
    FirstSessionWorld w(AdOptions(Ending::Countdown, 2.0));
    Prepare(w, {1, 1, kNow - kDay});
    w.Start();
    FirstSessionWorld::Show(attendUI::kName);
    w.attend->adBtn->Click();
    w.Frames(2);
    // The ad still has most of its 2 s countdown to run. This press pays day 2's 10 diamonds, and
    // the second press and the late reward must add nothing.
    w.attend->getBtn->Click();
    w.attend->getBtn->Click();
    EXPECT_EQ(w.Player().diamond.Value(), 10);
    w.Seconds(3.0);  // the ad's reward arrives after the plain press
    EXPECT_EQ(w.Player().diamond.Value(), 10);
    EXPECT_EQ(w.Player().attendday.Value(), 2);
    EXPECT_EQ(w.Player().attendcount.Value(), 2);
}

TEST(Attendance, NoAdReadyLeavesTheScreenOpenAndThePlainRewardStillThere) {
    FirstSessionWorld w(AdOptions(Ending::FailToLoad));
    Prepare(w, {0, 1, kNow - kDay});
    w.Start();
    FirstSessionWorld::Show(attendUI::kName);
    w.attend->adBtn->Click();
    w.Frames(3);
    EXPECT_TRUE(w.IsShown(attendUI::kName));
    EXPECT_EQ(w.Player().diamond.Value(), 0);
    w.attend->getBtn->Click();
    EXPECT_EQ(w.Player().diamond.Value(), 5);
}

// The day's start is written to the save file with every group it changed, so the next start on the same
// day finds today's counters, not yesterday's.
TEST(Attendance, TheDailyResetSurvivesARestartOnTheSameDay) {
    FirstSessionWorld w;
    Prepare(w, {2, 2, kNow - kDay});
    User& user = w.Player();
    user.roulettecount.SetValue(1);
    user.doublegoldcount.SetValue(3);
    user.doublegoldgetreward.SetValue(true);
    user.connectionsec.SetValue(900);
    auto& quests = *Singleton<TableManager>::Instance().QuestTable;
    quests.at(1)->count = 2;
    auto& saves = Singleton<SaveLoadController>::Instance();
    // Puts yesterday's counters in the file first. Otherwise the reload could find nothing stored
    // and the checks could pass on a blank record's defaults.
    for (ESaveType group : {ESaveType::CloseType, ESaveType::DoubleGold, ESaveType::Quest}) saves.SavePlayer(group);
    w.Start();
    w.attend->getBtn->Click();

    ASSERT_TRUE(saves.file().Sync().ok);
    saves.Open(w.world.saves.path());
    // Clears the record in memory, and the next line reloads the tables, so the values checked
    // below have to come from the file.
    user = User{};
    Singleton<TableManager>::Instance().Init([] {});
    user.LoadData([] {});
    EXPECT_EQ(user.attendday.Value(), 3);
    EXPECT_EQ(user.attendtime.Value(), kNow);
    EXPECT_EQ(user.roulettecount.Value(), 5);
    EXPECT_EQ(user.doublegoldcount.Value(), 0);
    EXPECT_FALSE(user.doublegoldgetreward.Value());
    EXPECT_EQ(user.connectionsec.Value(), 0);
    // Looked up again, because `quests` refers to the table from before the second Init.
    EXPECT_EQ(Singleton<TableManager>::Instance().QuestTable->at(1)->count, 0);
    EXPECT_FALSE(attendUI::IsDue()) << "the next start today offers no attendance";
}

}  // namespace

namespace {

void PressEsc() { platform::ScreenRegistry::Current().BackKeyPressed(); }

// Esc on the screens that open outside the history closes them the way their own button does, instead of
// asking to leave the game; a box over them closes first.
TEST(Attendance, EscTakesTheDayPlainlyAndThenCollectsTheTakingsPlainly) {
    FirstSessionWorld w;
    Prepare(w, {2, 2, kNow - kDay});
    w.Start();
    int leaveAsked = 0;  // the back handler asks whether to leave the game
    const auto handler = platform::ScreenRegistry::Current().AddBackButtonHandler([&] { ++leaveAsked; });
    FirstSessionWorld::Show(attendUI::kName);
    w.Frames(1);
    ASSERT_TRUE(w.IsShown(attendUI::kName));
    PressEsc();
    EXPECT_EQ(w.Player().attendday.Value(), 3) << "the day is taken, not doubled";
    w.Frames(30);  // the takings open with their animation
    ASSERT_TRUE(w.IsShown(offlineUI::kName));

    w.offline->diamondBtn->Click();  // no diamonds: the shortage box opens over the takings
    ASSERT_TRUE(w.IsShown("MessageBox_OK"));
    PressEsc();
    w.Frames(1);
    EXPECT_FALSE(w.IsShown("MessageBox_OK"));
    EXPECT_TRUE(w.IsShown(offlineUI::kName)) << "the box closed, the takings wait";
    PressEsc();
    EXPECT_DOUBLE_EQ(w.Player().gold.Value(), 500 + 300) << "an hour away at 5 gold a minute, once";
    EXPECT_FALSE(w.IsShown(offlineUI::kName));
    EXPECT_EQ(leaveAsked, 0) << "no Esc so far went to the leave question";
    PressEsc();
    EXPECT_EQ(leaveAsked, 1) << "with nothing open Esc goes to the leave question again";
}

}  // namespace
