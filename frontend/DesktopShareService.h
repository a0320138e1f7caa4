#pragma once

#include "platform/services/ScreenshotCapture.h"

namespace frontend {

// Sharing on the desktop: the picture's path goes to the clipboard, ready to paste into a chat or a mail, and
// its folder opens in the desktop's file manager.
class DesktopShareService : public platform::ShareService {
public:
    bool Share(const Request& request) override;
};

}  // namespace frontend
