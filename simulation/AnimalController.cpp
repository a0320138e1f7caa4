/*
 * Moves an animal between standing and walking inside its enclosure. Start finds the enclosure and
 * launches the decision loop, which acts only on an idle animal. Entering Walk starts a CoMove
 * towards a random spot, and CoMove hands the state back to Idle on arrival, which lets the loop
 * decide again.
 */
#include "simulation/AnimalController.h"

#include <cmath>
#include <numbers>
#include <string>

#include "economy/GameDocument.h"
#include "platform/Log.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Random.h"
#include "simulation/ZooPlaneController.h"

namespace {
constexpr const char* kWalk = "Walk";
}

void AnimalController::Start() {
    animator = gameObject().GetComponent<platform::Animator>();
    if (animator == nullptr) animator = &gameObject().AddComponent<platform::Animator>();
    for (const auto& [key, enclosure] : Singleton<GameDocument>::Instance().zooList) {
        const auto& record = enclosure->zoo.Value();
        if (record && static_cast<int32_t>(record->type) == type) {
            planeController = enclosure;
            break;
        }
    }
    // Without an enclosure there are no spots to walk to, so the decision loop is never started.
    if (planeController == nullptr) {
        platform::Log::Error("No enclosure holds animals of type " + std::to_string(type));
        return;
    }
    StartCoroutine(CoChangeAnimalState());
}

// Walk needs planeController and animator set. Each call with Walk starts another CoMove, so
// calling it during a walk would leave two of them pulling at the same animal.
void AnimalController::SetEAnimalState(EAnimalState state) {
    eAnimalState = state;
    switch (state) {
        case EAnimalState::Walk:
            animator->SetBool(kWalk, true);
            StartCoroutine(CoMove(planeController->RandomSpot()));
            break;
        case EAnimalState::Idle:
            animator->SetBool(kWalk, false);
            break;
        case EAnimalState::None:
            break;
    }
}

// Keeps its five-second rhythm during walks; a walking animal is left to arrive.
platform::Routine AnimalController::CoChangeAnimalState() {
    while (true) {
        co_await platform::WaitForSeconds(kDecisionSeconds);
        if (eAnimalState != EAnimalState::Idle) continue;
        SetEAnimalState(platform::Random::Range(0, 5) == 1 ? EAnimalState::Walk : EAnimalState::Idle);
    }
}

// A step never passes the spot, so a long frame cannot make the animal overshoot and pace back and forth.
platform::Routine AnimalController::CoMove(platform::Vector3 pos) {
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        Face(pos);
        platform::Transform& place = transform();
        const platform::Vector3 toSpot = pos - place.position();
        const float distance = toSpot.Magnitude();
        // At 5 units a second and a frame of 0.02 seconds the step is 0.1. With 0.05 left, the
        // step is cut to 0.05.
        const float step = std::min(distance, kWalkSpeed * platform::Time::deltaTime());
        // The check avoids a division by zero when the animal already stands on the spot.
        if (distance > 0.f) place.SetPosition(place.position() + toSpot * (step / distance));
        if (platform::Vector3::Distance(pos, place.position()) < kArrivedWithin) {
            SetEAnimalState(EAnimalState::Idle);
            co_return;
        }
    }
}

void AnimalController::Face(platform::Vector3 pos) {
    const platform::Vector3 toSpot = pos - transform().position();
    // Straight above or below the spot there is no heading, so the old one stays.
    if (toSpot.x == 0.f && toSpot.z == 0.f) return;
    // Zero degrees faces along z and 90 along x. Under a parent turned by 30, a spot due x gives a
    // local yaw of 60.
    const float worldYaw = std::atan2(toSpot.x, toSpot.z) * 180.f / std::numbers::pi_v<float>;
    const float parentYaw = transform().parent() != nullptr ? transform().parent()->yaw() : 0.f;
    transform().localEulerAngles.y = worldYaw - parentYaw;
}
