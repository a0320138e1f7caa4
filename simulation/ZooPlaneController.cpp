/*
 * Picks ground positions inside an enclosure's box and turns a level into a number of animals;
 * Init must run before RandomSpot, which dereferences the collider it stores.
 */
#include "simulation/ZooPlaneController.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "simulation/BoxCollider.h"

void ZooPlaneController::Init() {
    boxCollider = gameObject().GetComponent<BoxCollider>();
    if (boxCollider == nullptr) boxCollider = &gameObject().AddComponent<BoxCollider>();
}

platform::Vector3 ZooPlaneController::RandomSpot() const {
    const BoxCollider::Bounds area = boxCollider->bounds();
    const float x = platform::Random::Range(area.min.x, area.max.x);
    const float z = platform::Random::Range(area.min.z, area.max.z);
    return {x, 0.f, z};
}

int32_t ZooPlaneController::AnimalCount(int32_t level) {
    // Integer division steps at multiples of ten: level 9 gives 1, level 10 gives 2, level 30 and
    // above give 4.
    return std::min(kMostAnimals, level / 10 + 1);
}
