#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/CommandRunner.h"
#include "platform/notifications/LocalNotifications.h"

namespace platform {

// Hands reminders to the user's service manager when the game closes: each becomes a transient timer of the
// user's systemd (`systemd-run --user --on-calendar=...`) that runs notify-send at its moment, a repeating one
// again every repeat after. The next start stops them by name. When the first hand-off fails (no user
// session, no systemd) the log says so once and the rest are not tried.
class ReminderTimers {
public:
    explicit ReminderTimers(std::unique_ptr<CommandRunner> runner) : _runner(std::move(runner)) {}

    // The timer's unit name ("tuskara-reminder-....timer"), or nothing when the manager did not take it.
    std::optional<std::string> HandOver(const PendingNotification& reminder);
    // A timer that cannot be stopped is logged once a run.
    void Stop(const std::string& unit);

    // The command line that hands `reminder` over as the timer `unit`.
    static std::vector<std::string> TimerCommand(const PendingNotification& reminder, const std::string& unit);
    // The unit name of a reminder: its id and moment, so reminders of two data folders never share one.
    static std::string UnitName(const PendingNotification& reminder);

private:
    std::unique_ptr<CommandRunner> _runner;
    bool _unavailable = false;
    bool _stopFailed = false;
};

}  // namespace platform
