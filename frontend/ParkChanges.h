#pragma once

#include <cstdint>
#include <map>
#include <vector>

class User;

namespace frontend {

// The levels the player raises in the park, read every frame so each rise is marked where it happened.
struct ParkLevels {
    std::map<int32_t, int32_t> lanes;    // lane number to level; 0 is a closed lane
    std::map<int32_t, int32_t> animals;  // owned animal's key to its level
    int32_t busSize = 0;
    int32_t busFrequency = 0;

    static ParkLevels Of(const User& user);
};

// One thing raised: a lane opened or raised, an animal bought or levelled, a bus upgrade.
struct ParkRise {
    enum class Kind { Lane, Animal, Bus };
    Kind kind;
    int32_t key = 0;  // the lane's number or the animal's key; 0 for the bus
    bool operator==(const ParkRise&) const = default;
};

// What rose from `before` to `after`: levels that went up and entries that appeared. Nothing that fell or
// went away (a record loaded over the park) counts.
std::vector<ParkRise> RisesBetween(const ParkLevels& before, const ParkLevels& after);

}  // namespace frontend
