#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Moments are stored as 64-bit milliseconds since 1970-01-01 00:00:00 UTC; 0 means "never" and, being 1970,
// always counts as long past.
class TimeZoneUtility {
public:
    using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // The current UTC time from the game's one clock (which tests and --now can set).
    static int64_t GetNowMilliTime();

    static UtcDateTime GetMilliTimeToUtc(int64_t time);

    // A span as the player reads it: "hh:mm:ss" under a day, and with the whole days before it from a day
    // on ("1d 23:59:59"), so a long absence or a long sale never reads as a short one. Parts of a second
    // are dropped; a negative span reads as zero.
    static std::string SpanText(std::chrono::milliseconds span);
    // The time from `time` to the start of the next UTC day, when the day's counts (the roulette's spins)
    // come back with its first attendance.
    static std::chrono::milliseconds UntilNextUtcDay(int64_t time);
};
