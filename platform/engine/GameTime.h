#pragma once

#include <cstdint>

namespace platform {

// Game time of the running engine. With a fixed step (headless runs and tests) every frame lasts exactly the
// step and `time` is computed from the frame count, so long runs do not drift.
struct GameTime {
    double time = 0.0;        // seconds since the engine started
    float deltaTime = 0.f;    // seconds the current frame covers
    float smoothDeltaTime = 0.f;  // deltaTime averaged over recent frames, so one slow frame does not jolt
    int64_t frameCount = 0;   // frames begun so far
    double fixedStep = 1.0 / 60.0;
    bool useFixedStep = true;
};

// The running engine's time, for game code (Time::deltaTime() in a behaviour's Update).
class Time {
public:
    static double time();
    static float deltaTime();
    static float smoothDeltaTime();
    static int64_t frameCount();
};

}  // namespace platform
