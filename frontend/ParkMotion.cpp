#include "frontend/ParkMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/ParkArt.h"
#include "frontend/AnimalWander.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "simulation/AnimalController.h"
#include "simulation/BillingPointController.h"
#include "simulation/BoxCollider.h"
#include "simulation/RespawnController.h"
#include "simulation/ZooPlaneController.h"

namespace frontend {
namespace {

using platform::Vector3;

constexpr float kPotterReach = 10.f;     // world units about an idle animal's own place
constexpr float kVisitorShadow = 0.8f;   // of the picture's height
constexpr float kAnimalShadow = 0.9f;
constexpr float kBusShadow = 1.1f;
constexpr float kBusKneel = 0.6f;        // how far the bus sinks with its door open, world units

float Heading(Vector3 velocity, Vector3 right) {
    const float length = velocity.Magnitude();
    return length > 0.f ? Vector3::Dot(velocity, right) / length : 0.f;
}

// A different, steady number for each animal, so a herd does not potter in step.
uint32_t SeedOf(const AnimalController& animal) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&animal) >> 4);
}

GroundArea AreaOf(const AnimalController& animal) {
    if (animal.planeController == nullptr || animal.planeController->boxCollider == nullptr) {
        const Vector3 at = animal.transform().position();
        return {at.x, at.x, at.z, at.z};
    }
    const BoxCollider::Bounds box = animal.planeController->boxCollider->bounds();
    return {box.min.x, box.max.x, box.min.z, box.max.z};
}

}  // namespace

void ParkMotion::Prepare(const platform::Engine& engine, double time, Vector3 right) {
    _time = time;
    _right = right;
    _animals.clear();
    for (const AnimalController* animal : engine.FindObjectsOfType<AnimalController>())
        _animals.push_back({&animal->gameObject(), animal});
    std::sort(_animals.begin(), _animals.end(), [](const Animal& a, const Animal& b) { return a.object < b.object; });
    _cashiers.clear();
    for (const BillingPointController* lane : engine.FindObjectsOfType<BillingPointController>()) {
        if (const platform::Transform* cashier = lane->transform().Find("cashier"))
            _cashiers.emplace_back(&cashier->gameObject(), lane);
    }
    const auto respawns = engine.FindObjectsOfType<RespawnController>();
    const RespawnController* respawn = respawns.empty() ? nullptr : respawns.front();
    const platform::GameObject* bus = respawn != nullptr ? respawn->boat : nullptr;
    if (bus != _bus || bus == nullptr) _ride.reset();
    _bus = bus;
    _busPlace.reset();
    if (bus == nullptr) return;
    if (!_ride) _ride.emplace(RespawnController::kParkedBus, respawn->transform().position());
    _busPlace = _ride->Follow(bus->transform().position(), time);
}

ParkMotion::Drawn ParkMotion::Pose(const platform::SpriteRenderer& picture, Vector3 position,
                                   const PictureLooks::Look& look) const {
    const platform::GameObject& object = picture.gameObject();
    // Visitors and animals carry an animator; an animal's object is one of the few the frame knows.
    if (look.walk != nullptr) {
        if (const AnimalController* animal = AnimalOf(object)) return PoseAnimal(picture, position, *animal, *look.walk);
        return PoseVisitor(picture, position, look);
    }
    Drawn drawn{position, {}, 0.f};
    const platform::Transform* parent = picture.transform().parent();
    if (_bus != nullptr && parent == &_bus->transform()) {
        if (_busPlace) {
            drawn.foot = _busPlace->at;
            if (_busPlace->doorOpen) {
                drawn.foot.y -= kBusKneel;
                drawn.instead = ParkArt::kOpenBus;
            }
        }
        drawn.shadow = kBusShadow * picture.size.y;
    } else if (const BillingPointController* lane = LaneOfCashier(object)) {
        drawn.pose = CashierAtWork(_time, lane->target != nullptr && lane->isProcess);
    }
    return drawn;
}

// A walker's step is its own: its place across the park sets where in the cycle it is.
ParkMotion::Drawn ParkMotion::PoseVisitor(const platform::SpriteRenderer& picture, Vector3 position,
                                          const PictureLooks::Look& look) const {
    Drawn drawn{position, {}, kVisitorShadow * picture.size.y};
    if (look.isWalking == nullptr || !*look.isWalking) return drawn;
    const float heading = look.agent != nullptr ? Heading(look.agent->velocity(), _right) : 0.f;
    drawn.pose = VisitorStep(_time, position.x, heading);
    return drawn;
}

ParkMotion::Drawn ParkMotion::PoseAnimal(const platform::SpriteRenderer& picture, Vector3 position,
                                         const AnimalController& animal, bool walking) const {
    const WanderPose potter = Pottering(_time, SeedOf(animal), kPotterReach);
    Drawn drawn{KeepInside(position + potter.offset, AreaOf(animal), picture.size.x / 2.f), {},
                kAnimalShadow * picture.size.y};
    if (walking) {
        // On a stroll it faces the spot it walks to, which its own turn points at.
        const float yaw = animal.transform().yaw() * std::numbers::pi_v<float> / 180.f;
        const float heading = Heading({std::sin(yaw), 0.f, std::cos(yaw)}, _right);
        drawn.pose = VisitorStep(_time, position.x, heading);
    } else {
        drawn.pose.mirrored = potter.facingRight;
        if (potter.moving) drawn.pose.lift = VisitorStep(_time, position.x, 0.f).lift * 0.6f;
    }
    return drawn;
}

const AnimalController* ParkMotion::AnimalOf(const platform::GameObject& object) const {
    const auto found = std::lower_bound(_animals.begin(), _animals.end(), &object,
                                        [](const Animal& a, const platform::GameObject* o) { return a.object < o; });
    return found != _animals.end() && found->object == &object ? found->animal : nullptr;
}

const BillingPointController* ParkMotion::LaneOfCashier(const platform::GameObject& object) const {
    for (const auto& [cashier, lane] : _cashiers)
        if (cashier == &object) return lane;
    return nullptr;
}

}  // namespace frontend
