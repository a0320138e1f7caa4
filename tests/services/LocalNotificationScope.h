#pragma once

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/storage/DataPaths.h"
#include "support/TempDir.h"

namespace apptest {

// Puts the machine's local time zone at a POSIX zone text ("UTC0", "XST-9" for nine hours east) for one
// test, and puts the previous one back.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* zone) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        Set(zone);
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;
    ~TimeZoneScope() {
        if (_previous) {
            Set(_previous->c_str());
        } else {
            ::unsetenv("TZ");
            ::tzset();
        }
    }

    static void Set(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

private:
    std::optional<std::string> _previous;
};

// A data folder of the test's own, a pinned clock and UTC as the local zone; reads back the schedule file.
struct LocalNotificationScope {
    static constexpr int64_t kNoonUtc = 1'782'907'200'000;  // 2026-07-01 12:00:00 UTC

    testsupport::TempDir data;
    TimeZoneScope zone{"UTC0"};

    LocalNotificationScope() {
        platform::DataPaths::UseDataDir(data.path());
        platform::Clock::Pin(kNoonUtc);
    }
    LocalNotificationScope(const LocalNotificationScope&) = delete;
    LocalNotificationScope& operator=(const LocalNotificationScope&) = delete;
    ~LocalNotificationScope() {
        platform::Clock::Unpin();
        platform::DataPaths::UseDefaultFolders();
    }

    static nlohmann::json Schedule() {
        std::ifstream file(platform::LocalNotifications::SchedulePath());
        if (!file) return nullptr;
        return nlohmann::json::parse(file, nullptr, false);
    }
    static nlohmann::json Pending() {
        const auto schedule = Schedule();
        return schedule.is_object() ? schedule.at("pending") : nlohmann::json::array();
    }
};

}  // namespace apptest
