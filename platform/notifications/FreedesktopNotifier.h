#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sd_bus;

namespace platform {

// Shows a notification at once through the desktop's notification service (org.freedesktop.Notifications on
// the session bus). The bus is opened on first use and kept; when there is no bus or nothing on it answers,
// the log says so once and the notification is not shown.
class FreedesktopNotifier {
public:
    static constexpr const char* kAppName = "Tuskara";
    static constexpr const char* kIcon = "tuskara";          // the icon the desktop entry names
    static constexpr const char* kDesktopEntry = "tuskara";  // tuskara.desktop

    // An empty address takes the user's session bus.
    explicit FreedesktopNotifier(std::string busAddress = {}) : _address(std::move(busAddress)) {}
    FreedesktopNotifier(const FreedesktopNotifier&) = delete;
    FreedesktopNotifier& operator=(const FreedesktopNotifier&) = delete;
    ~FreedesktopNotifier();

    // The service's id of the notification shown, or nothing.
    std::optional<uint32_t> Show(const std::string& title, const std::string& text);

private:
    sd_bus* Bus();
    void TellOnce(const std::string& problem);

    std::string _address;
    sd_bus* _bus = nullptr;
    bool _told = false;
};

}  // namespace platform
