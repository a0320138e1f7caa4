#include "frontend/WalkCycle.h"

#include <cmath>

namespace frontend {
namespace {

constexpr float kStepLift = 1.2f;         // world units
constexpr double kStepsPerSecond = 9.0;   // the step cycle, radians a second
constexpr float kSway = 0.12f;            // radians either way, from foot to foot
constexpr float kLeanIntoWalk = 0.06f;    // radians toward the side walked to
constexpr float kTurnsBelow = 0.2f;       // a smaller sideways share walks up or down, facing as drawn
constexpr float kCashierLift = 0.6f;
constexpr double kCashierBeats = 7.0;     // radians a second
constexpr double kCashierTurnSeconds = 0.6;

}  // namespace

StepPose VisitorStep(double time, float phase, float heading) {
    const double cycle = time * kStepsPerSecond + phase;
    StepPose pose;
    pose.lift = kStepLift * static_cast<float>(std::abs(std::sin(cycle)));
    const float side = heading > kTurnsBelow ? 1.f : heading < -kTurnsBelow ? -1.f : 0.f;
    pose.lean = kSway * static_cast<float>(std::sin(cycle)) + kLeanIntoWalk * side;
    pose.mirrored = side > 0.f;
    return pose;
}

StepPose CashierAtWork(double time, bool billing) {
    StepPose pose;
    if (!billing) return pose;
    pose.lift = kCashierLift * static_cast<float>(std::abs(std::sin(time * kCashierBeats)));
    pose.mirrored = static_cast<long long>(std::floor(time / kCashierTurnSeconds)) % 2 == 1;
    return pose;
}

}  // namespace frontend
