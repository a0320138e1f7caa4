#pragma once

#include <cstdint>

#include "platform/engine/RoutineScheduler.h"
#include "simulation/VisitorQueue.h"

namespace platform {
class GameObject;
class Picture;
}  // namespace platform

class HumanController;

// A cashier lane: a queue of visitors and a counter. An open lane bills the visitor who steps onto its
// counter, one per billing time, and moves its queue up; a closed one stands behind its barrier.
class BillingPointController : public VisitorQueue {
public:
    static constexpr int kOpenLayer = 10;
    static constexpr int kClosedLayer = 13;
    static constexpr double kPauseSeconds = 0.5;  // after each billing, before the queue moves up

    int32_t idx = 0;
    bool isProcess = false;
    HumanController* target = nullptr;
    platform::Picture* progressImg = nullptr;
    platform::GameObject* barrigateTr = nullptr;
    // What the lane has taken since it was made, for whoever shows each ticket as it is paid.
    int64_t ticketsPaid = 0;
    double goldTaken = 0.0;

    // Listens to the counter (a TriggerVolume on the lane, added when the scene has none).
    void Start() override;
    void Init(int32_t index, bool isactive);
    platform::Routine CoBilling();
    // Sends every queued visitor to its place, first in line to the counter.
    void RefreshHumanList();
    void WalkUp() override { RefreshHumanList(); }
    bool IsOpen() const { return static_cast<bool>(_billing); }

    // After a lane opens or is raised: every waiting visitor who joined at place 5 or further back chooses
    // its lane again, so the new lane takes over the back of the long queues.
    static void RequeueWaitingVisitors();
    // What the park does after a lane purchase: a lane just opened starts billing, and the queues choose again.
    static void FollowPurchase(int32_t lane, bool opened);

private:
    void OnCounterEntered(platform::GameObject* entering);
    void FinishBilling();
    void TakeVisitorOnCounter();
    platform::Routine CoFillProgress(float seconds);

    platform::RoutineHandle _billing;
    HumanController* _steppedOnWhileBusy = nullptr;  // a queued visitor who reached the counter while it was busy
};
