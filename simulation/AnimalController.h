#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "simulation/EAnimalState.h"

namespace platform {
class Animator;
}

class ZooPlaneController;

// An animal in its enclosure: it stands, and every five seconds may set off to a random spot inside.
class AnimalController : public platform::Behaviour {
public:
    static constexpr double kDecisionSeconds = 5.0;
    static constexpr float kWalkSpeed = 5.f;
    static constexpr float kArrivedWithin = 0.1f;

    int32_t type = 0;  // the owned animal item's key, which is its enclosure record's type
    EAnimalState eAnimalState = EAnimalState::Idle;
    platform::Animator* animator = nullptr;
    ZooPlaneController* planeController = nullptr;

    void Start() override;

    EAnimalState GetEAnimalState() const { return eAnimalState; }
    void SetEAnimalState(EAnimalState state);

    platform::Routine CoChangeAnimalState();
    platform::Routine CoMove(platform::Vector3 pos);

private:
    void Face(platform::Vector3 pos);
};
