#include "platform/notifications/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace platform {

LocalDateTime LocalDateTime::FromUtc(int64_t utcMilliseconds) {
    // Floor division, so a moment before 1970 still reads the second it lies in.
    int64_t seconds = utcMilliseconds / 1000;
    if (utcMilliseconds % 1000 < 0) --seconds;
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    return {utcMilliseconds,  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,    local.tm_min,         local.tm_sec};
}

std::string LocalDateTime::ToString() const {
    char text[80];  // room for any int in each field
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

}  // namespace platform
