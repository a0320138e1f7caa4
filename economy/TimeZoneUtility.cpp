#include "economy/TimeZoneUtility.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Clock.h"

int64_t TimeZoneUtility::GetNowMilliTime() { return platform::Clock::NowMilliseconds(); }

TimeZoneUtility::UtcDateTime TimeZoneUtility::GetMilliTimeToUtc(int64_t time) {
    return UtcDateTime(std::chrono::milliseconds(time));
}

std::string TimeZoneUtility::SpanText(std::chrono::milliseconds span) {
    using namespace std::chrono;
    // Clamping comes first, so no field below can be negative.
    const auto whole = duration_cast<seconds>(std::max(span, milliseconds::zero()));
    const auto days = whole.count() / 86'400;
    char clock[16];
    // For 90,061 seconds days is 1 and the fields are 25 % 24, 1501 % 60 and 1, giving "1d
    // 01:01:01".
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(whole.count() / 3'600 % 24),
                  static_cast<int>(whole.count() / 60 % 60), static_cast<int>(whole.count() % 60));
    if (days == 0) return clock;
    return std::to_string(days) + "d " + clock;
}

std::chrono::milliseconds TimeZoneUtility::UntilNextUtcDay(int64_t time) {
    using namespace std::chrono;
    const UtcDateTime moment = GetMilliTimeToUtc(time);
    return duration_cast<milliseconds>(floor<days>(moment) + days{1} - moment);
}
