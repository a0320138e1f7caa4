#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// A moment together with how the machine's wall clock reads it in the local time zone. Moving it by a span
// moves the moment (real elapsed time) and reads the wall clock again, so a daylight-saving change is
// counted the way the player lives it.
struct LocalDateTime {
    int64_t utcMilliseconds = 0;
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static LocalDateTime FromUtc(int64_t utcMilliseconds);

    LocalDateTime operator+(std::chrono::milliseconds span) const { return FromUtc(utcMilliseconds + span.count()); }

    // "YYYY-MM-DD hh:mm:ss", the wall-clock reading.
    std::string ToString() const;
};

}  // namespace platform
