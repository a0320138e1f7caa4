#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/notifications/LocalDateTime.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  // the service's middle level
    std::string description;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    LocalDateTime fireTime;
    std::chrono::milliseconds repeat{0};  // 0: fires once
};

// The device's notification service: channels, scheduled (and repeating) notifications, cancelling. The game
// ships with LocalNotifications, which keeps the schedule in a file instead of showing anything.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Pending notifications of the channel go with it, as they could no longer be shown.
    virtual void DeleteChannel(const std::string& channelId) = 0;
    // Made ready after the channels are registered.
    virtual void Initialize() = 0;
    // The service's id of the scheduled notification, or -1 when it could not be scheduled.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    static Notifications& Current();
    // Null puts the local service back.
    static void Install(std::unique_ptr<Notifications> service);
};

}  // namespace platform
