#include "platform/notifications/Notifications.h"

#include "platform/notifications/LocalNotifications.h"

namespace platform {
namespace {

std::unique_ptr<Notifications>& Installed() {
    static std::unique_ptr<Notifications> service = std::make_unique<LocalNotifications>();
    return service;
}

}  // namespace

Notifications& Notifications::Current() { return *Installed(); }

void Notifications::Install(std::unique_ptr<Notifications> service) {
    Installed() = service ? std::move(service) : std::make_unique<LocalNotifications>();
}

}  // namespace platform
