#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Application-wide services: quitting, frame pacing, opening an address outside the game, and giving memory
// back. The front-end (window or headless loop) reads the quit request and the pacing.
class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuitRequest();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetVSync(bool waitForDisplay);
    static bool VSync();

    // Opened by the installed AddressOpener (the desktop's in the window) when AddressOpener::Checked lets it,
    // and recorded. A refused address is logged and not recorded. `notOpened` runs, on the main thread, when
    // the address was refused or nothing on the desktop took it (perhaps a frame or more later).
    static void OpenURL(const std::string& address, std::function<void()> notOpened = {});
    static const std::vector<std::string>& OpenedURLs();

    // Returns freed memory to the system; the start-up does it before each scene activates.
    static void ReclaimMemory();
};

}  // namespace platform
