#include "frontend/DesktopReminders.h"

#include <memory>

#include "platform/engine/Clock.h"

namespace frontend {

platform::DesktopNotifications* InstallDesktopReminders(const Options& options) {
    if (options.now) return nullptr;
    auto service = std::make_unique<platform::DesktopNotifications>(
        std::make_unique<platform::FreedesktopNotifier>(), std::make_unique<platform::SpawningCommandRunner>());
    auto* reminders = service.get();
    reminders->TakeBackTimers();
    platform::Notifications::Install(std::move(service));
    return reminders;
}

void CloseDesktopReminders(platform::DesktopNotifications* reminders) {
    if (reminders == nullptr) return;
    reminders->HandOverTimers(platform::Clock::NowMilliseconds());
    platform::Notifications::Install(nullptr);
}

}  // namespace frontend
