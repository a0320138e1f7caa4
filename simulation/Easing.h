#pragma once

#include <algorithm>

// The park's moves (the bus, the lanes' progress rings) start quickly and settle gently.
inline float EaseOutQuad(float t) {
    const float clamped = std::clamp(t, 0.f, 1.f);
    return 1.f - (1.f - clamped) * (1.f - clamped);
}
