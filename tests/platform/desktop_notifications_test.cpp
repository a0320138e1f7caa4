#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "localization/LoggedWarnings.h"
#include "platform/notifications/DesktopNotifications.h"
#include "services/LocalNotificationScope.h"
#include "support/PrivateSessionBus.h"

namespace {

using namespace std::chrono_literals;
using apptest::LocalNotificationScope;
using platform::DesktopNotifications;
using platform::FreedesktopNotifier;
using platform::LocalDateTime;
using platform::Notification;
using testsupport::PrivateSessionBus;
using testsupport::RecordingNotificationService;

constexpr int64_t kNoon = LocalNotificationScope::kNoonUtc;
constexpr int64_t kHour = 3'600'000;

// Records each command line and answers as the service manager would, or as a machine without one.
class RecordingRunner : public platform::CommandRunner {
public:
    explicit RecordingRunner(std::vector<std::vector<std::string>>* commands, bool succeeds = true)
        : _commands(commands), _succeeds(succeeds) {}
    bool Run(const std::vector<std::string>& argv) override {
        _commands->push_back(argv);
        return _succeeds;
    }

private:
    std::vector<std::vector<std::string>>* _commands;
    bool _succeeds;
};

Notification Reminder(const std::string& text, int64_t hours, std::chrono::milliseconds repeat = 0ms) {
    return {"normal", "Tuskara", text, LocalDateTime::FromUtc(kNoon + hours * kHour), repeat};
}

// The game's schedule in a data folder of its own, on a private bus that a recording notification service
// answers.
struct DesktopNotificationsTest : ::testing::Test {
    LocalNotificationScope scope;
    PrivateSessionBus bus;
    std::vector<std::vector<std::string>> commands;

    std::unique_ptr<DesktopNotifications> Service(const std::string& address, bool managerTakes = true) {
        return std::make_unique<DesktopNotifications>(std::make_unique<FreedesktopNotifier>(address),
                                                      std::make_unique<RecordingRunner>(&commands, managerTakes));
    }
    void SetUp() override { ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start"; }
};

TEST_F(DesktopNotificationsTest, AReminderIsShownOnceWhenItsMomentComesAndARepeatingOneAgainAfterItsRepeat) {
    RecordingNotificationService recorder(bus.address());
    ASSERT_TRUE(recorder.serving());
    auto service = Service(bus.address());
    service->Schedule(Reminder("Your takings are piling up", 2));
    service->Schedule(Reminder("Your animals miss you", 5, 30h));

    service->ShowDue(kNoon + 2 * kHour - 1);
    EXPECT_TRUE(recorder.Calls().empty()) << "not before its moment";
    service->ShowDue(kNoon + 2 * kHour);
    service->ShowDue(kNoon + 3 * kHour);
    auto calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 1u) << "a one-time reminder is shown once";
    EXPECT_EQ(calls[0].appName, "Tuskara");
    EXPECT_EQ(calls[0].summary, "Tuskara");
    EXPECT_EQ(calls[0].body, "Your takings are piling up");
    EXPECT_EQ(calls[0].icon, "tuskara");
    EXPECT_EQ(calls[0].desktopEntry, "tuskara");
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_EQ(calls[0].timeout, -1) << "the desktop's own time-out";

    service->ShowDue(kNoon + 5 * kHour);
    service->ShowDue(kNoon + 35 * kHour - 1);
    ASSERT_EQ(recorder.Calls().size(), 2u);
    EXPECT_EQ(recorder.Calls()[1].body, "Your animals miss you");
    const auto pending = LocalNotificationScope::Pending();
    ASSERT_EQ(pending.size(), 1u) << "the shown one-time reminder leaves the schedule file";
    EXPECT_EQ(pending[0].at("fireTimeUtc"), kNoon + 35 * kHour) << "the repeating one waits for its next moment";
    // A game asleep past several repeats shows the reminder once, then waits for the next repeat ahead.
    service->ShowDue(kNoon + 100 * kHour);
    EXPECT_EQ(recorder.Calls().size(), 3u);
    EXPECT_EQ(LocalNotificationScope::Pending()[0].at("fireTimeUtc"), kNoon + 125 * kHour);
}

TEST_F(DesktopNotificationsTest, RemindersCancelledWhenThePlayerReturnsAreNeverShown) {
    RecordingNotificationService recorder(bus.address());
    auto service = Service(bus.address());
    service->Schedule(Reminder("offline", 2));
    const int repeating = service->Schedule(Reminder("again", 5, 30h));
    service->Cancel(repeating);
    service->ShowDue(kNoon + 6 * kHour);
    EXPECT_EQ(recorder.Calls().size(), 1u);
    service->Schedule(Reminder("later", 8));
    service->CancelAll();
    service->ShowDue(kNoon + 9 * kHour);
    EXPECT_EQ(recorder.Calls().size(), 1u);
}

// No notification service on the bus, or no bus at all: one line in the log, and the game goes on.
TEST_F(DesktopNotificationsTest, WithoutANotificationServiceTheLogSaysSoOnce) {
    for (const std::string& address : {bus.address(), std::string("unix:path=/nonexistent/bus")}) {
        SCOPED_TRACE(address);
        LoggedWarnings warnings;
        auto service = Service(address);
        service->Schedule(Reminder("offline", 2));
        service->Schedule(Reminder("again", 5, 30h));
        service->ShowDue(kNoon + 2 * kHour);
        service->ShowDue(kNoon + 5 * kHour);
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_NE(warnings.Lines()[0].find("Reminders cannot be shown on the desktop"), std::string::npos);
        service->CancelAll();
    }
}

TEST_F(DesktopNotificationsTest, AtTheCloseEachPendingReminderBecomesATimerThatTheNextStartStops) {
    RecordingNotificationService recorder(bus.address());
    std::string onceUnit;
    std::string repeatUnit;
    {
        auto closing = Service(bus.address());
        closing->Schedule(Reminder("already due", -1));
        const int once = closing->Schedule(Reminder("Collect your $5 takings", 2));
        const int repeating = closing->Schedule(Reminder("Come back \"soon\"; rm -rf ~", 5, 30h));
        closing->HandOverTimers(kNoon);
        ASSERT_EQ(recorder.Calls().size(), 1u) << "what is due at the close is shown, not handed over";
        onceUnit = "tuskara-reminder-" + std::to_string(kNoon + 2 * kHour) + "-" + std::to_string(once);
        repeatUnit = "tuskara-reminder-" + std::to_string(kNoon + 5 * kHour) + "-" + std::to_string(repeating);
        const std::vector<std::vector<std::string>> handedOver{
            {"systemd-run", "--user", "--quiet", "--unit=" + onceUnit, "--description=Tuskara reminder",
             "--on-calendar=2026-07-01 14:00:00 UTC", "notify-send", "--app-name=Tuskara", "--icon=tuskara",
             "--hint=string:desktop-entry:tuskara", "--", "Tuskara", "Collect your $$5 takings"},
            {"systemd-run", "--user", "--quiet", "--unit=" + repeatUnit, "--description=Tuskara reminder",
             "--on-calendar=2026-07-01 17:00:00 UTC", "--on-unit-active=108000s", "notify-send",
             "--app-name=Tuskara", "--icon=tuskara", "--hint=string:desktop-entry:tuskara", "--", "Tuskara",
             "Come back \"soon\"; rm -rf ~"}};
        EXPECT_EQ(commands, handedOver);
        EXPECT_EQ(LocalNotificationScope::Schedule().at("timers"),
                  (nlohmann::json{onceUnit + ".timer", repeatUnit + ".timer"}));
        EXPECT_EQ(LocalNotificationScope::Pending().size(), 2u) << "the schedule file stays the record";
    }
    commands.clear();
    auto starting = Service(bus.address());
    starting->TakeBackTimers();
    starting->TakeBackTimers();
    const std::vector<std::vector<std::string>> stopped{
        {"systemctl", "--user", "--quiet", "stop", onceUnit + ".timer"},
        {"systemctl", "--user", "--quiet", "stop", repeatUnit + ".timer"}};
    EXPECT_EQ(commands, stopped) << "each timer is stopped once";
    EXPECT_EQ(LocalNotificationScope::Schedule().count("timers"), 0u);
}

TEST_F(DesktopNotificationsTest, WithoutAUserServiceManagerTheHandOverSaysSoOnceAndKeepsTheFile) {
    LoggedWarnings warnings;
    auto service = Service(bus.address(), false);
    service->Schedule(Reminder("offline", 2));
    service->Schedule(Reminder("again", 5, 30h));
    service->HandOverTimers(kNoon);
    EXPECT_EQ(commands.size(), 1u) << "after the first refusal the rest are not tried";
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("service manager"), std::string::npos);
    EXPECT_EQ(LocalNotificationScope::Schedule().count("timers"), 0u);
    EXPECT_EQ(LocalNotificationScope::Pending().size(), 2u);
}

}  // namespace
