#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/notifications/FreedesktopNotifier.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/notifications/ReminderTimers.h"

namespace platform {

// The window's notification service. The schedule file stays the record (LocalNotifications); on top of it,
// a notification whose moment comes while the game runs (hidden or minimised, as the game cancels its
// reminders when the player comes back) is shown through the desktop's notification service, and those still
// pending when the game closes are handed to the user's service manager, to be taken back at the next start.
class DesktopNotifications : public LocalNotifications {
public:
    DesktopNotifications(std::unique_ptr<FreedesktopNotifier> notifier, std::unique_ptr<CommandRunner> runner);

    void DeleteChannel(const std::string& channelId) override;
    void Initialize() override;
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Shows the notifications whose moment has come by `nowUtc`. Called every frame: it reads the schedule
    // file only when one is due.
    void ShowDue(int64_t nowUtc);
    // At the start: stops the timers the last run handed over.
    void TakeBackTimers();
    // At the close: shows what is due, then hands the rest over and records their timers.
    void HandOverTimers(int64_t nowUtc);

private:
    void NoteNextMoment();

    std::unique_ptr<FreedesktopNotifier> _notifier;
    ReminderTimers _timers;
    std::optional<int64_t> _nextMoment;  // the earliest pending moment, UTC milliseconds
};

}  // namespace platform
