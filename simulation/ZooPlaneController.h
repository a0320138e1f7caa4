#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/ReactiveProperty.h"
#include "tables/ZooTable.h"

class BoxCollider;

// An enclosure: the area its animals stand and stroll in. The object's name is its zoo record's key.
class ZooPlaneController : public platform::Behaviour {
public:
    static constexpr int32_t kMostAnimals = 4;

    platform::ReactiveProperty<std::shared_ptr<ZooTable::Data>> zoo;
    int32_t animalcount = 0;
    BoxCollider* boxCollider = nullptr;

    // Takes the enclosure's box (one is added when the scene gave it none).
    void Init();
    // A random spot on the ground inside the box.
    platform::Vector3 RandomSpot() const;

    // Animals an owned animal of `level` shows: one more every ten levels, at most four.
    static int32_t AnimalCount(int32_t level);
};
