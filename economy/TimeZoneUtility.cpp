#include "economy/TimeZoneUtility.h"

#include "platform/engine/Clock.h"

int64_t TimeZoneUtility::GetNowMilliTime() { return platform::Clock::NowMilliseconds(); }

TimeZoneUtility::UtcDateTime TimeZoneUtility::GetMilliTimeToUtc(int64_t time) {
    return UtcDateTime(std::chrono::milliseconds(time));
}
