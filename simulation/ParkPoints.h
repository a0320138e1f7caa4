#pragma once

#include <vector>

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

// Where visitors go after their lane: the sightseeing points ("ZooPoint") and the way out ("ReturnPoint").
// The pool finds them once for its scene and hands them to each new visitor: a search by tag or name touches
// every scene object, and a crowd of tens of thousands is made one visitor at a time.
struct ParkPoints {
    std::vector<platform::GameObject*> zooPoints;
    platform::Transform* returnPoint = nullptr;

    // The scene's points; logs a set-up error when either is missing.
    static ParkPoints Find(platform::Engine& engine);
};
