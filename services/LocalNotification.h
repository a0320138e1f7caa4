#pragma once

#include <chrono>
#include <string>

#include "platform/notifications/LocalDateTime.h"

// The game's reminders over the device's notification service. Every reminder goes on the one channel
// "normal".
class LocalNotification {
public:
    static constexpr const char* kChannelId = "normal";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr int kChannelImportance = 3;  // the service's default, middle level
    static constexpr const char* kChannelDescription = "Generic notifications";

    // Registers the channel, then makes the service ready.
    static void Init();
    static void CreateNotificationChannel(const std::string& id);
    // The service's id of the notification (-1 when it could not be scheduled).
    static int SendLocalNotification(const std::string& title, const std::string& text,
                                     const platform::LocalDateTime& firetime);
    // Fires first at `firetime`, then every `repeattime`.
    static int SendRepeatLocalNotification(const std::string& title, const std::string& text,
                                           const platform::LocalDateTime& firetime,
                                           std::chrono::milliseconds repeattime);
    static void CancelNotification(int id);
    static void CancelAllNotification();
    static void DeleteNotificationChannel(const std::string& id);
};
