#include "platform/notifications/ReminderTimers.h"

#include <cstdio>
#include <ctime>
#include <utility>

#include "platform/Log.h"
#include "platform/notifications/FreedesktopNotifier.h"

namespace platform {
namespace {

// The moment as the service manager's calendar reads it, in UTC so a change of the clocks cannot move it.
std::string CalendarMoment(int64_t utcMilliseconds) {
    const auto seconds = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// The service manager reads "$NAME" in a command line as a variable of its own; "$$" is a plain "$".
std::string Literal(const std::string& word) {
    std::string kept;
    for (const char c : word) {
        kept += c;
        if (c == '$') kept += '$';
    }
    return kept;
}

}  // namespace

std::string ReminderTimers::UnitName(const PendingNotification& reminder) {
    return "tuskara-reminder-" + std::to_string(reminder.notification.fireTime.utcMilliseconds) + "-" +
           std::to_string(reminder.id) + ".timer";
}

std::vector<std::string> ReminderTimers::TimerCommand(const PendingNotification& reminder, const std::string& unit) {
    const Notification& shown = reminder.notification;
    std::vector<std::string> argv{"systemd-run",
                                  "--user",
                                  "--quiet",
                                  "--unit=" + unit.substr(0, unit.rfind(".timer")),
                                  "--description=Tuskara reminder",
                                  "--on-calendar=" + CalendarMoment(shown.fireTime.utcMilliseconds)};
    const auto repeatSeconds = std::chrono::duration_cast<std::chrono::seconds>(shown.repeat).count();
    if (repeatSeconds > 0) argv.push_back("--on-unit-active=" + std::to_string(repeatSeconds) + "s");
    for (const std::string& word :
         {std::string("notify-send"), std::string("--app-name=") + FreedesktopNotifier::kAppName,
          std::string("--icon=") + FreedesktopNotifier::kIcon,
          std::string("--hint=string:desktop-entry:") + FreedesktopNotifier::kDesktopEntry, std::string("--"),
          shown.title, shown.text}) {
        argv.push_back(Literal(word));
    }
    return argv;
}

std::optional<std::string> ReminderTimers::HandOver(const PendingNotification& reminder) {
    if (_unavailable) return std::nullopt;
    const std::string unit = UnitName(reminder);
    if (_runner->Run(TimerCommand(reminder, unit))) return unit;
    _unavailable = true;
    Log::Warning("The user's service manager took no reminder (no user session or no systemd-run); "
                 "they stay in the schedule file");
    return std::nullopt;
}

void ReminderTimers::Stop(const std::string& unit) {
    if (_runner->Run({"systemctl", "--user", "--quiet", "stop", unit}) || std::exchange(_stopFailed, true)) return;
    Log::Info("The reminder timer " + unit + " could not be stopped (gone already, or no user session)");
}

}  // namespace platform
