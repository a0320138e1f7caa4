/*
 * Forwards each request to the platform's current notification service and keeps no state, so a
 * caller that wants to cancel one reminder later must keep the id it got when scheduling.
 */
#include "services/LocalNotification.h"

#include "platform/notifications/Notifications.h"

namespace {

platform::Notifications& Service() { return platform::Notifications::Current(); }

}  // namespace

void LocalNotification::Init() {
    CreateNotificationChannel(kChannelId);
    Service().Initialize();
}

void LocalNotification::CreateNotificationChannel(const std::string& id) {
    // Only the id varies; any channel made here gets the same name, importance and description.
    Service().RegisterChannel({id, kChannelName, kChannelImportance, kChannelDescription});
}

int LocalNotification::SendLocalNotification(const std::string& title, const std::string& text,
                                             const platform::LocalDateTime& firetime) {
    // A repeat time of zero stands for a reminder that fires once.
    return SendRepeatLocalNotification(title, text, firetime, std::chrono::milliseconds{0});
}

int LocalNotification::SendRepeatLocalNotification(const std::string& title, const std::string& text,
                                                   const platform::LocalDateTime& firetime,
                                                   std::chrono::milliseconds repeattime) {
    return Service().Schedule({kChannelId, title, text, firetime, repeattime});
}

void LocalNotification::CancelNotification(int id) { Service().Cancel(id); }

void LocalNotification::CancelAllNotification() { Service().CancelAll(); }

void LocalNotification::DeleteNotificationChannel(const std::string& id) { Service().DeleteChannel(id); }
