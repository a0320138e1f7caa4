#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"
#include "holders/SceneSingleton.h"

namespace platform {
class GameObject;
}

// Sends a bus to the park's bus stop (this object's place) at the bus-frequency interval; each bus lets out
// a group of visitors from the pool. A bus of ten or more visitors shows the large look.
class RespawnController : public SceneSingleton<RespawnController> {
public:
    static constexpr float kDriveSeconds = 5.f;
    static constexpr int32_t kLargeBusFrom = 10;
    static constexpr double kShortestWait = 1.0;  // however high the bus-frequency level
    static inline const platform::Vector3 kParkedBus{-800.f, 0.f, 550.f};  // out of view between trips

    platform::GameObject* boat = nullptr;
    platform::GameObject* smallcar = nullptr;
    platform::GameObject* largecar = nullptr;

    // Starts the spawning routine.
    void Init();
    platform::Routine CoMainRoutine();
    // Drives a bus to the stop; `count` visitors step out when it arrives.
    void MakeHuman(int32_t count);

private:
    void ShowLook(int32_t count);
    platform::Routine CoDrive(int32_t count);
    void LetOut(int32_t count);
};
