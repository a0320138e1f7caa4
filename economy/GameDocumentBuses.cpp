#include "economy/EconomyArithmetic.h"
#include "economy/GameDocument.h"

double GameDocument::BusArrivedSizeCost(int32_t level) {
    const float size = static_cast<float>(level);
    const float squared = EconomyArithmetic::Rounded(size * size * 50'000.0f);
    // The linear term in 64 bits: from level 15,340 on the int32 product would wrap round, which could
    // make the price negative. Below that it is the same number.
    const float linear = static_cast<float>(int64_t{level} * 140'000);
    const float cost = squared - linear + 90'050.0f;
    return cost;
}

double GameDocument::BusFrequencyCost(int32_t level) {
    const float power = EconomyArithmetic::Power(static_cast<float>(level), 6.5f);
    return EconomyArithmetic::RoundHalfEven(40.0f * power);
}

int32_t GameDocument::MakeHumanNumber(int32_t level) {
    return EconomyArithmetic::SaturateToInt32(4 * int64_t{level} - 3);
}
