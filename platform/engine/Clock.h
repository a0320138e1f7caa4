#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The one wall clock of the game: UTC milliseconds since the Unix epoch. Tests and the --now flag pin it to a
// moment; once pinned it moves only when told to (Advance), so a headless run can carry it along game time.
class Clock {
public:
    static int64_t NowMilliseconds();

    static void Pin(int64_t utcMilliseconds);
    static void Advance(int64_t milliseconds);
    static void Unpin();
    static bool IsPinned();
};

}  // namespace platform
