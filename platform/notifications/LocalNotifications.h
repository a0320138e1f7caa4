#pragma once

#include <filesystem>
#include <string_view>

#include "platform/notifications/Notifications.h"

namespace platform {

// The desktop has no notification tray the game may rely on, so nothing pops up: the schedule itself is the
// record. It lives in "notifications.json" in the data folder, rewritten crash-safely after every change, and
// lasts from one run to the next the way a device's schedule does. Its shape:
//
//     {"channels": [{"id", "name", "importance", "description"}], "nextId": 3,
//      "pending": [{"id", "channel", "title", "text", "fireTimeUtc" (ms), "fireTimeLocal" ("YYYY-MM-DD hh:mm:ss"),
//                   "repeatMilliseconds" (0 = once)}]}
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
};

}  // namespace platform
