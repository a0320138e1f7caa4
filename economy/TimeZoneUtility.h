#pragma once

#include <chrono>
#include <cstdint>

// Moments are stored as 64-bit milliseconds since 1970-01-01 00:00:00 UTC; 0 means "never" and, being 1970,
// always counts as long past.
class TimeZoneUtility {
public:
    using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // The current UTC time from the game's one clock (which tests and --now can set).
    static int64_t GetNowMilliTime();

    static UtcDateTime GetMilliTimeToUtc(int64_t time);
};
