#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// The number rules the economy's prices and incomes are computed by. A formula in single precision rounds
// every step to float and a formula in double to double, so that a price is the same on every machine.
class EconomyArithmetic {
public:
    // The step as rounded to its own type. Passing a product through here keeps the compiler from fusing it
    // into the following sum (a fused multiply-add skips the product's rounding), on every target and with
    // every flag: a volatile value has to be stored as it is.
    template <std::floating_point T>
    static T Rounded(T value) {
        volatile T stored = value;
        return stored;
    }

    // To the nearest whole number, a fraction of exactly one half to the even neighbour (14.5 -> 14,
    // 23.5 -> 24). The game never changes the rounding mode from its default, round to nearest even.
    static float RoundHalfEven(float value);

    // base^exponent correctly rounded to single precision: the power of the two float operands is taken
    // in double and rounded once, where the float power of the C library may be a unit off.
    static float Power(float base, float exponent);

    // Up to seven significant digits without trailing zeros ("5", "4.615385", "1000").
    static std::string ToGeneralString(float value);

    // A whole-number result widened to 64 bits to stay exact, brought back to 32 bits: beyond the range of
    // an int32 it stops at the nearest limit instead of wrapping round to the other sign.
    static int32_t SaturateToInt32(int64_t value);
};
