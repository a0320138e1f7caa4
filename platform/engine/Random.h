#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The game's one random source. Seeded once per run (--seed), so a headless run with the same seed and the
// same inputs plays the same park.
class Random {
public:
    static void Seed(uint64_t seed);

    // A whole number from min up to but not including max; min when max <= min.
    static int Range(int min, int maxExclusive);

    // A number from min to max, both included.
    static float Range(float min, float maxInclusive);

    // A new identifier in the standard text form: 32 lowercase hex digits grouped 8-4-4-4-12 (version 4).
    static std::string NewGuid();
};

}  // namespace platform
