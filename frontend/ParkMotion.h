#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "frontend/BusRide.h"
#include "frontend/PictureLooks.h"
#include "frontend/WalkCycle.h"
#include "platform/engine/Vector3.h"

namespace platform {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace platform

class AnimalController;
class BillingPointController;

namespace frontend {

// How the park's standing pictures move as drawn: visitors step, sway and face their way, animals potter
// about inside their enclosures, cashiers work while their lane bills and the bus drives along its road.
// None of it moves a park object: a picture is drawn away from its object's place at most.
class ParkMotion {
public:
    struct Drawn {
        platform::Vector3 foot;  // where the picture stands, in the world
        StepPose pose;
        float shadow = 0.f;  // the width of its shadow on the ground, world units; 0 for none
        const char* instead = nullptr;  // another picture of the same bundle to draw, or null for its own
    };


    // Reads once a frame what the poses depend on: the animals' enclosures, the lanes and the bus. `right` is
    // the camera's rightward direction, which sets the side a walker faces.
    void Prepare(const platform::Engine& engine, double time, platform::Vector3 right);
    // The pose of `picture`, whose object stands at `position`, drawn with `look`.
    Drawn Pose(const platform::SpriteRenderer& picture, platform::Vector3 position,
               const PictureLooks::Look& look) const;

private:
    struct Animal {
        const platform::GameObject* object;
        const AnimalController* animal;
    };
    Drawn PoseVisitor(const platform::SpriteRenderer& picture, platform::Vector3 position,
                      const PictureLooks::Look& look) const;
    Drawn PoseAnimal(const platform::SpriteRenderer& picture, platform::Vector3 position,
                     const AnimalController& animal, bool walking) const;
    const AnimalController* AnimalOf(const platform::GameObject& object) const;
    const BillingPointController* LaneOfCashier(const platform::GameObject& object) const;

    double _time = 0.0;
    platform::Vector3 _right{1.f, 0.f, 0.f};
    std::vector<Animal> _animals;  // in object order, for a binary search
    std::vector<std::pair<const platform::GameObject*, const BillingPointController*>> _cashiers;
    const platform::GameObject* _bus = nullptr;
    std::optional<BusRide> _ride;
    std::optional<BusRide::Place> _busPlace;
};

}  // namespace frontend
