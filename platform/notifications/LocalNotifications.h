#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/notifications/Notifications.h"

namespace platform {

// The desktop has no notification tray the game may rely on, so nothing pops up: the schedule itself is the
// record. It lives in "notifications.json" in the data folder, rewritten crash-safely after every change, and
// lasts from one run to the next the way a device's schedule does. Its shape:
//
//     {"channels": [{"id", "name", "importance", "description"}], "nextId": 3,
//      "pending": [{"id", "channel", "title", "text", "fireTimeUtc" (ms), "fireTimeLocal" ("YYYY-MM-DD hh:mm:ss"),
//                   "repeatMilliseconds" (0 = once)}],
//      "timers": ["unit name", ...]}
// "timers" names the reminders a closing game handed to the user's service manager, to be taken back at the
// next start; older files have none.
struct PendingNotification {
    int id = 0;
    Notification notification;
};

class LocalNotifications : public Notifications {
public:
    static constexpr std::string_view kFileName = "notifications.json";
    static std::filesystem::path SchedulePath();

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& channelId) override;
    // Forgets one-time notifications whose moment has passed: a device would already have shown them.
    void Initialize() override;
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Every pending notification, in the order scheduled.
    static std::vector<PendingNotification> Pending();
    // The notifications whose moment has come by `nowUtc`: one-time ones leave the schedule, repeating ones
    // move on to their first moment after `nowUtc`.
    static std::vector<PendingNotification> TakeDue(int64_t nowUtc);
    static void RecordTimers(const std::vector<std::string>& units);
    // The timers recorded, which leave the record.
    static std::vector<std::string> TakeTimers();
};

}  // namespace platform
