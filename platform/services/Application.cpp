#include "platform/services/Application.h"

#include <malloc.h>

#include <atomic>
#include <utility>

#include "platform/Log.h"
#include "platform/services/AddressOpener.h"

namespace platform {
namespace {

std::atomic<bool> quitRequested{false};
int targetFrameRate = -1;
bool vSync = true;

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

}  // namespace

void Application::Quit() { quitRequested.store(true); }
bool Application::IsQuitRequested() { return quitRequested.load(); }
void Application::ResetQuitRequest() { quitRequested.store(false); }

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetVSync(bool waitForDisplay) { vSync = waitForDisplay; }
bool Application::VSync() { return vSync; }

void Application::OpenURL(const std::string& address, std::function<void()> notOpened) {
    const std::optional<std::string> checked = AddressOpener::Checked(address);
    if (!checked) {
        Log::Warning("Not opened: \"" + address + "\" is neither a web address nor a document of the game");
        if (notOpened) notOpened();
        return;
    }
    Opened().push_back(*checked);
    AddressOpener::Current().Open(*checked, [opened = *checked, notOpened = std::move(notOpened)](bool taken) {
        if (taken) return;
        Log::Warning("The desktop could not open " + opened);
        if (notOpened) notOpened();
    });
}

const std::vector<std::string>& Application::OpenedURLs() { return Opened(); }

void Application::ReclaimMemory() { malloc_trim(0); }

}  // namespace platform
