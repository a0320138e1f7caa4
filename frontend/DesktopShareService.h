#pragma once

#include "platform/services/ScreenshotCapture.h"

namespace frontend {

// Sharing on the desktop: the picture's path goes to the clipboard, ready to paste into a chat or a mail, and
// its folder goes to the installed opener (xdg-open in the window), whose answer says whether the file manager
// took it.
class DesktopShareService : public platform::ShareService {
public:
    void Share(const Request& request, std::function<void(Outcome)> done) override;
};

}  // namespace frontend
