#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The one wall clock of the game: UTC milliseconds since the Unix epoch. Tests and the --now flag pin it to a
// moment; once pinned it moves only when told to (Advance), so a headless run can carry it along game time.
class Clock {
public:
    // The moments the game's dates can hold, 1970-01-01 to the end of 9999 (UTC milliseconds); outside them
    // calendar arithmetic and time spans overflow.
    static constexpr int64_t kLatestMilliseconds = 253402300799999;
    static constexpr bool IsUsableMoment(int64_t utcMilliseconds) {
        return utcMilliseconds >= 0 && utcMilliseconds <= kLatestMilliseconds;
    }

    static int64_t NowMilliseconds();

    static void Pin(int64_t utcMilliseconds);
    static void Advance(int64_t milliseconds);
    static void Unpin();
    static bool IsPinned();
};

}  // namespace platform
