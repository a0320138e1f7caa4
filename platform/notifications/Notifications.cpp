#include "platform/notifications/Notifications.h"

#include "platform/notifications/LocalNotifications.h"
#include "platform/ServiceSlot.h"

namespace platform {

Notifications& Notifications::Current() {
    return ServiceSlot<Notifications, LocalNotifications>::Current();
}

void Notifications::Install(std::unique_ptr<Notifications> service) {
    ServiceSlot<Notifications, LocalNotifications>::Install(std::move(service));
}

}  // namespace platform
