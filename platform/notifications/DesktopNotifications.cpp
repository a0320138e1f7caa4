#include "platform/notifications/DesktopNotifications.h"

#include <algorithm>

namespace platform {

DesktopNotifications::DesktopNotifications(std::unique_ptr<FreedesktopNotifier> notifier,
                                           std::unique_ptr<CommandRunner> runner)
    : _notifier(std::move(notifier)), _timers(std::move(runner)) {
    NoteNextMoment();
}

void DesktopNotifications::DeleteChannel(const std::string& channelId) {
    LocalNotifications::DeleteChannel(channelId);
    NoteNextMoment();
}

void DesktopNotifications::Initialize() {
    LocalNotifications::Initialize();
    NoteNextMoment();
}

int DesktopNotifications::Schedule(const Notification& notification) {
    const int id = LocalNotifications::Schedule(notification);
    NoteNextMoment();
    return id;
}

void DesktopNotifications::Cancel(int id) {
    LocalNotifications::Cancel(id);
    NoteNextMoment();
}

void DesktopNotifications::CancelAll() {
    LocalNotifications::CancelAll();
    _nextMoment.reset();
}

void DesktopNotifications::ShowDue(int64_t nowUtc) {
    if (!_nextMoment || *_nextMoment > nowUtc) return;
    for (const PendingNotification& due : TakeDue(nowUtc)) _notifier->Show(due.notification.title, due.notification.text);
    NoteNextMoment();
}

void DesktopNotifications::TakeBackTimers() {
    for (const std::string& unit : TakeTimers()) _timers.Stop(unit);
}

void DesktopNotifications::HandOverTimers(int64_t nowUtc) {
    ShowDue(nowUtc);
    std::vector<std::string> units;
    for (const PendingNotification& pending : Pending()) {
        if (auto unit = _timers.HandOver(pending)) units.push_back(std::move(*unit));
    }
    RecordTimers(units);
}

void DesktopNotifications::NoteNextMoment() {
    _nextMoment.reset();
    for (const PendingNotification& pending : Pending()) {
        const int64_t moment = pending.notification.fireTime.utcMilliseconds;
        _nextMoment = _nextMoment ? std::min(*_nextMoment, moment) : moment;
    }
}

}  // namespace platform
