#include "frontend/AnimalWander.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {
namespace {

constexpr double kTurnSeconds = 4.0;   // one step to a new place and the pause after it
constexpr double kStepSeconds = 1.5;   // the stepping part of a turn

// A place within `reach` of the spot for turn `turn` of animal `seed`: a cheap, well-spread hash of both.
platform::Vector3 PlaceOfTurn(uint32_t seed, int64_t turn, float reach) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(turn) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    const float angle = static_cast<float>(h & 0xFFFFu) / 65536.f * 2.f * std::numbers::pi_v<float>;
    const float radius = reach * std::sqrt(static_cast<float>(h >> 16) / 65536.f);
    return {radius * std::cos(angle), 0.f, radius * std::sin(angle)};
}

}  // namespace

WanderPose Pottering(double time, uint32_t seed, float reach) {
    // Each animal starts its turns at its own moment, so a herd does not step in step.
    const double shifted = time + static_cast<double>(seed % 97u) / 97.0 * kTurnSeconds;
    const auto turn = static_cast<int64_t>(std::floor(shifted / kTurnSeconds));
    const double into = shifted - static_cast<double>(turn) * kTurnSeconds;
    const platform::Vector3 from = PlaceOfTurn(seed, turn, reach);
    const platform::Vector3 to = PlaceOfTurn(seed, turn + 1, reach);
    const auto share = static_cast<float>(std::min(1.0, into / kStepSeconds));
    const float eased = share * share * (3.f - 2.f * share);
    WanderPose pose;
    pose.offset = from + (to - from) * eased;
    pose.moving = share < 1.f;
    pose.facingRight = to.x > from.x;
    return pose;
}

platform::Vector3 KeepInside(platform::Vector3 at, const GroundArea& area, float margin) {
    auto keep = [margin](float v, float low, float high) {
        if (high - low < 2.f * margin) return (low + high) / 2.f;
        return std::clamp(v, low + margin, high - margin);
    };
    return {keep(at.x, area.minX, area.maxX), at.y, keep(at.z, area.minZ, area.maxZ)};
}

}  // namespace frontend
