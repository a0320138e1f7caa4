#pragma once

#include <sys/types.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

// A session bus of the test's own: dbus-daemon with a configuration that starts no service by itself, so a
// name nobody owns stays unanswered, whatever the machine has installed.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    ~PrivateSessionBus();

    // Empty when the daemon could not be started.
    const std::string& address() const { return _address; }

private:
    TempDir _folder;
    pid_t _daemon = -1;
    std::string _address;
};

// A notification service on a bus that records every Notify call and answers it with the next id.
class RecordingNotificationService {
public:
    struct Call {
        std::string appName;
        uint32_t replacesId = 0;
        std::string icon;
        std::string summary;
        std::string body;
        std::string desktopEntry;  // the "desktop-entry" hint
        int32_t timeout = 0;
    };

    explicit RecordingNotificationService(const std::string& address);
    RecordingNotificationService(const RecordingNotificationService&) = delete;
    RecordingNotificationService& operator=(const RecordingNotificationService&) = delete;
    ~RecordingNotificationService();

    // True when it owns org.freedesktop.Notifications on the bus.
    bool serving() const { return _serving; }
    std::vector<Call> Calls() const;

private:
    static int Answer(sd_bus_message* message, void* self, sd_bus_error* error);
    int Record(sd_bus_message* message);
    void Serve();

    sd_bus* _bus = nullptr;
    bool _serving = false;
    std::atomic<bool> _stop{false};
    mutable std::mutex _lock;
    std::vector<Call> _calls;
    std::thread _thread;
};

}  // namespace testsupport
