#pragma once

#include "cli/Options.h"
#include "platform/notifications/DesktopNotifications.h"

namespace frontend {

// The window's reminders on the desktop: installed for the run, taking back the timers the last run handed
// over, and handing the pending ones over when the run ends. A run on a pinned clock (--now) keeps them in the
// schedule file only: its moments are not the desktop's. Answers the installed service, or null.
platform::DesktopNotifications* InstallDesktopReminders(const Options& options);
// Hands the pending reminders over and puts the local service back.
void CloseDesktopReminders(platform::DesktopNotifications* reminders);

}  // namespace frontend
