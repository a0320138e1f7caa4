#include "platform/services/ScreenshotCapture.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/ServiceSlot.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// An unset and an empty HOME count the same; the temporary folder then stands in, so the callers
// still get a folder to build on.
fs::path Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? fs::path(home) : fs::temp_directory_path();
}

fs::path ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && fs::path(config).is_absolute()) return config;
    return Home() / ".config";
}

// The value of `XDG_PICTURES_DIR="$HOME/Pictures"` in user-dirs.dirs: only "$HOME/..." or an absolute path
// count, as the format allows.
std::optional<fs::path> FromUserDirs() {
    std::ifstream file(ConfigFolder() / "user-dirs.dirs");
    std::string line;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    while (std::getline(file, line)) {
        // The key test comes first: it rejects empty lines before back() is called on them.
        if (line.rfind(kKey, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
        // For "$HOME/Pictures" the rest is "/Pictures"; relative_path() drops its leading slash,
        // because joining an absolute path would replace Home() instead of extending it.
        if (value.rfind("$HOME", 0) == 0) return Home() / fs::path(value.substr(5)).relative_path();
        if (fs::path(value).is_absolute()) return fs::path(value);
    }
    return std::nullopt;
}

}  // namespace

fs::path ScreenshotCapture::PicturesFolder() {
    const char* named = std::getenv("XDG_PICTURES_DIR");
    if (named != nullptr && fs::path(named).is_absolute()) return named;
    if (auto folder = FromUserDirs()) return *folder;
    return Home() / "Pictures";
}

void NoScreenshotCapture::CaptureAllResolutions(std::function<void()> captureEnd) {
    Log::Info("No screenshot: there is no window to take it from");
    // Posted rather than called here, so the caller's own code finishes before captureEnd runs.
    if (captureEnd) MainThread::Post(std::move(captureEnd));
}

ScreenshotCapture& ScreenshotCapture::Current() { return ServiceSlot<ScreenshotCapture, NoScreenshotCapture>::Current(); }

void ScreenshotCapture::Install(std::unique_ptr<ScreenshotCapture> service) {
    ServiceSlot<ScreenshotCapture, NoScreenshotCapture>::Install(std::move(service));
}

void LoggingShareService::Share(const Request& request, std::function<void(Outcome)> done) {
    Log::Info("Share \"" + request.subject + "\" with " + std::to_string(request.files.size()) + " file(s)" +
              (request.files.empty() ? "" : ": " + request.files.front().string()));
    done({});
}

ShareService& ShareService::Current() { return ServiceSlot<ShareService, LoggingShareService>::Current(); }

void ShareService::Install(std::unique_ptr<ShareService> service) {
    ServiceSlot<ShareService, LoggingShareService>::Install(std::move(service));
}

}  // namespace platform
