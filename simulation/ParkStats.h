#pragma once

#include <cstdint>

// What the park has done since its main scene was set up, for the headless run's summary.
struct ParkStats {
    int64_t buses = 0;           // buses sent to the stop
    int64_t visitorsServed = 0;  // visitors who paid at a lane
    int64_t visitorsLeft = 0;    // visitors who lost patience and walked out

    static ParkStats& Current() {
        static ParkStats stats;
        return stats;
    }
    void Reset() { *this = ParkStats{}; }
};
