#include "platform/notifications/FreedesktopNotifier.h"

#include <systemd/sd-bus.h>

#include <cstring>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

// A notification service that does not answer within this long is taken as absent: the call blocks the frame.
constexpr uint64_t kCallTimeoutMicroseconds = 2'000'000;

int OpenBus(const std::string& address, sd_bus** bus) {
    if (address.empty()) return sd_bus_open_user(bus);
    int result = sd_bus_new(bus);
    if (result < 0) return result;
    if ((result = sd_bus_set_address(*bus, address.c_str())) < 0 || (result = sd_bus_set_bus_client(*bus, 1)) < 0 ||
        (result = sd_bus_start(*bus)) < 0) {
        *bus = sd_bus_unref(*bus);
    }
    return result;
}

// Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout): no actions, the desktop
// entry as the one hint, and the server's own time-out (-1).
int CallNotify(sd_bus* bus, const std::string& title, const std::string& text, sd_bus_error* error,
               sd_bus_message** reply) {
    return sd_bus_call_method(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                              "org.freedesktop.Notifications", "Notify", error, reply, "susssasa{sv}i",
                              FreedesktopNotifier::kAppName, 0u, FreedesktopNotifier::kIcon, title.c_str(),
                              text.c_str(), 0, 1, "desktop-entry", "s", FreedesktopNotifier::kDesktopEntry, -1);
}

}  // namespace

FreedesktopNotifier::~FreedesktopNotifier() { sd_bus_flush_close_unref(_bus); }

sd_bus* FreedesktopNotifier::Bus() {
    if (_bus != nullptr) return _bus;
    const int opened = OpenBus(_address, &_bus);
    if (opened < 0) {
        _bus = nullptr;
        TellOnce(std::string("there is no session bus (") + std::strerror(-opened) + ")");
        return nullptr;
    }
    sd_bus_set_method_call_timeout(_bus, kCallTimeoutMicroseconds);
    return _bus;
}

std::optional<uint32_t> FreedesktopNotifier::Show(const std::string& title, const std::string& text) {
    sd_bus* bus = Bus();
    if (bus == nullptr) return std::nullopt;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    std::optional<uint32_t> shown;
    uint32_t id = 0;
    if (CallNotify(bus, title, text, &error, &reply) < 0) {
        TellOnce(std::string("the desktop's notification service did not answer (") +
                 (error.message != nullptr ? error.message : "no reason given") + ")");
    } else if (sd_bus_message_read(reply, "u", &id) >= 0) {
        shown = id;
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    return shown;
}

void FreedesktopNotifier::TellOnce(const std::string& problem) {
    if (std::exchange(_told, true)) return;
    Log::Warning("Reminders cannot be shown on the desktop: " + problem + "; they stay in the schedule file");
}

}  // namespace platform
