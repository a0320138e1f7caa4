#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Vector3.h"
#include "simulation/EHumanState.h"
#include "simulation/VisitorQueue.h"

namespace platform {
class Animator;
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace platform
struct ParkPoints;

// One visitor's round: from the bus stop into the shortest queue, through the lane, to a sightseeing point
// and back into the pool; or, out of patience at the back of a queue, out through the exit.
class HumanController : public platform::CopyableBehaviour<HumanController> {
public:
    // The park is large (queue places lie ten units apart), so visitors walk briskly across it.
    static constexpr float kParkWalkingSpeed = 20.f;
    static constexpr int32_t kPatientPlaces = 4;  // who joins at these places waits as long as it takes

    std::vector<platform::GameObject*> zooPoint;
    platform::Transform* returnPoint = nullptr;
    EHumanState eHumanState = EHumanState::None;
    platform::NavMeshAgent* nav = nullptr;
    std::function<void()> Complete;
    platform::RoutineHandle readybillingRoutine;
    platform::RoutineHandle arrivalRoutine;  // watches for the arrival at the current destination
    VisitorQueue* minController = nullptr;  // the lane (a BillingPointController) it queues at
    platform::Animator* animator = nullptr;
    platform::GameObject* emoji = nullptr;
    int32_t waitSec = 0;
    int32_t linenumber = 0;
    float baseSpeed = 0.f;  // the template agent's walking speed, before the diamond upgrade

    // Once per visitor object: the park's points (found once by the pool), a model, the patience.
    void Init(const ParkPoints& points);
    // Each time the visitor leaves the pool: to the bus stop, then off to a lane.
    void Respawn();

    EHumanState GetEHumanState() const { return eHumanState; }
    // Stores the state and runs its entry actions, also when it is the state the visitor already has.
    void SetEHumanState(EHumanState state);

    // Walks to `pos`; `complete` runs on arrival.
    void SetDestination(platform::Vector3 pos, std::function<void()> complete);
    platform::Routine CoReachedDestination();
    platform::Routine CoReadyBilling();

private:
    void EnterInit();
    void EnterReady();
    void EnterAround();
    void EnterQuit();
    void EnterReturn();
    void StopPatience();
    void ShowEmoji(bool shown);
    void SetWalking(bool walking);
    void GiveBack();
    void TakeModel();
    void DrawPatience();
};
