#include "economy/EconomyArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

float EconomyArithmetic::RoundHalfEven(float value) {
    return std::nearbyint(value);
}

float EconomyArithmetic::Power(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

std::string EconomyArithmetic::ToGeneralString(float value) {
    // Seven significant digits of a float, a sign, a point and an exponent fit easily.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

int32_t EconomyArithmetic::SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
