#pragma once

#include <cstdint>

// The daily attendance: the first visit of a UTC day takes the day's diamonds (twice after a rewarded ad),
// starts the player's new day and, for a new player, hands over the three field shops.
class AttendanceRules {
public:
    // The field shops every new player receives with the first attendance.
    static constexpr int32_t kStartingItems[] = {11, 12, 13};
    // The cycle of days: after the seventh the next attendance is day 1 again.
    static constexpr int32_t kCycleDays = 7;

    // What one attendance gave.
    struct Taken {
        int32_t day = 0;           // the day of the cycle just taken
        bool firstEver = false;    // the player's first attendance
    };

    // Whether today's attendance is still to be taken: never taken, or last taken on an earlier UTC day.
    static bool IsDue();
    // Takes today's attendance: the day's diamonds (doubled with `isads`, announced with `noti`), the
    // starting field shops at the first one, the login milestone and the daily reset, every changed group
    // saved. The caller checks IsDue first.
    static Taken Take(bool isads, bool noti);
};
