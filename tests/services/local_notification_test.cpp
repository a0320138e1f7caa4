#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/LocalNotification.h"
#include "services/LocalNotificationScope.h"

namespace {

using namespace std::chrono_literals;
using apptest::LocalNotificationScope;
using nlohmann::json;
using platform::LocalDateTime;

struct LocalNotificationTest : ::testing::Test {
    LocalNotificationScope scope;

    static json Schedule() { return LocalNotificationScope::Schedule(); }
    static json Pending() { return LocalNotificationScope::Pending(); }
};

constexpr int64_t kNoonUtc = LocalNotificationScope::kNoonUtc;

// A moment relative to the pinned noon; a negative span lies in the past.
LocalDateTime In(std::chrono::milliseconds span) { return LocalDateTime::FromUtc(kNoonUtc) + span; }

// Gives the ids in the order of the file, which the comparisons below rely on.
std::vector<int> PendingIds() {
    std::vector<int> ids;
    for (const auto& entry : LocalNotificationScope::Pending()) ids.push_back(entry.at("id").get<int>());
    return ids;
}

TEST_F(LocalNotificationTest, InitRegistersTheOneChannelOnceHoweverOftenItRuns) {
    LocalNotification::Init();
    // The second run must find the channel already there and not add it again.
    LocalNotification::Init();
    const json expected = json::array({{{"id", "normal"},
                                        {"name", "Default Channel"},
                                        {"importance", 3},
                                        {"description", "Generic notifications"}}});
    EXPECT_EQ(Schedule().at("channels"), expected);
}

TEST_F(LocalNotificationTest, ANotificationIsRecordedWithItsMomentItsLocalReadingAndItsRepeat) {
    const int once = LocalNotification::SendLocalNotification("Tuskara", "offline", In(2h));
    const int repeating = LocalNotification::SendRepeatLocalNotification("Tuskara", "again", In(5h), 30h);
    EXPECT_NE(once, repeating);
    const json pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    // Two hours are 7,200,000 ms after the pinned noon, and the local reading is 14:00 because the
    // zone is UTC. A repeat of 0 marks a notification that fires once.
    EXPECT_EQ(pending[0], (json{{"id", once},
                                {"channel", "normal"},
                                {"title", "Tuskara"},
                                {"text", "offline"},
                                {"fireTimeUtc", kNoonUtc + 2 * 3'600'000},
                                {"fireTimeLocal", "2026-07-01 14:00:00"},
                                {"repeatMilliseconds", 0}}));
    EXPECT_EQ(pending[1].at("fireTimeLocal"), "2026-07-01 17:00:00");
    EXPECT_EQ(pending[1].at("repeatMilliseconds"), 30 * 3'600'000);
}

TEST_F(LocalNotificationTest, CancellingRemovesOneOrAllAndDeletingAChannelTakesItsNotifications) {
    LocalNotification::Init();
    const int first = LocalNotification::SendLocalNotification("Tuskara", "a", In(1h));
    const int second = LocalNotification::SendLocalNotification("Tuskara", "b", In(2h));
    LocalNotification::CancelNotification(first);
    EXPECT_EQ(PendingIds(), std::vector<int>{second});
    // An id nobody holds is ignored and leaves the rest in place.
    LocalNotification::CancelNotification(12345);
    EXPECT_EQ(PendingIds(), std::vector<int>{second});

    LocalNotification::CancelAllNotification();
    EXPECT_TRUE(PendingIds().empty());
    const int third = LocalNotification::SendLocalNotification("Tuskara", "c", In(3h));
    // The list was empty when the third was sent, so the next id cannot come from what is still
    // pending.
    EXPECT_GT(third, second) << "ids are never reused";

    // The third notification is still pending here, so deleting its channel has something to take
    // along.
    LocalNotification::DeleteNotificationChannel("normal");
    EXPECT_TRUE(Schedule().at("channels").empty());
    EXPECT_TRUE(PendingIds().empty());
}

TEST_F(LocalNotificationTest, InitForgetsOneTimeNotificationsWhoseMomentHasPassed) {
    LocalNotification::SendLocalNotification("Tuskara", "passed", In(-1h));
    const int due = LocalNotification::SendLocalNotification("Tuskara", "due", In(1h));
    // Its first moment has passed too, but with a repeat of 30 hours it is due again 29 hours from
    // now, so Init has to keep it.
    const int repeating = LocalNotification::SendRepeatLocalNotification("Tuskara", "again", In(-1h), 30h);
    LocalNotification::Init();
    EXPECT_EQ(PendingIds(), (std::vector<int>{due, repeating}));
}

TEST_F(LocalNotificationTest, AnUnreadableScheduleStartsAfreshInsteadOfFailing) {
    for (const char* broken : {"not json", "[]", R"({"channels":[],"nextId":1,"pending":[{"id":"x"}]})",
                               R"({"channels":[],"nextId":1,"pending":[],"timers":[3]})"}) {
        SCOPED_TRACE(broken);
        scope.data.Write(std::string(platform::LocalNotifications::kFileName), broken);
        const int id = LocalNotification::SendLocalNotification("Tuskara", "text", In(1h));
        EXPECT_EQ(id, 1);
        EXPECT_EQ(PendingIds(), std::vector<int>{1});
    }
}

}  // namespace
