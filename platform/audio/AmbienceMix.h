#pragma once

#include <cstdint>

namespace platform {

// How loud the park's two ambience loops play, each a share (0 to 1) of the effects bus's volume.
struct AmbienceMix {
    float crowd = 0.f;
    float birds = 1.f;

    // The crowd's number at which the murmur is at its loudest.
    static constexpr std::int64_t FullCrowd = 2000;

    // The mix for `visitors` in the park. The murmur grows with the logarithm of the crowd, as loudness does:
    // the first dozen visitors are heard, and the thousandth adds little. The birds are always there, but a
    // full park half drowns them.
    static AmbienceMix For(std::int64_t visitors);
};

}  // namespace platform
