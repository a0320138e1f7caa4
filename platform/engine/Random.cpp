/*
 * Draws whole numbers, fractions and identifiers from one shared 64-bit Mersenne Twister, so a
 * draw made anywhere shifts the results of later ones. Until Seed is called, the sequence starts
 * from a fixed seed.
 */
#include "platform/engine/Random.h"

#include <array>
#include <random>

namespace platform {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(0x7a5c4a11u);
    return engine;
}

}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the - 1; the guard above keeps that from
    // underflowing and returns without using up a draw.
    std::uniform_int_distribution<int> draw(min, maxExclusive - 1);
    return draw(Engine());
}

float Random::Range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // uniform_real_distribution is half-open; drawing 2^24 + 1 steps includes both ends exactly.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> draw(0, kSteps);
    const float t = static_cast<float>(draw(Engine())) / static_cast<float>(kSteps);
    return min + (maxInclusive - min) * t;
}

std::string Random::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes) b = static_cast<uint8_t>(byte(Engine()));
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10, so 0xFF turns into 0xBF and this group starts with 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace platform
