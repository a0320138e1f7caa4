#pragma once

#include <string>

#include "platform/engine/Vector3.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace frontend {

class ScreenView;

// Where an input script's named targets are drawn, so scripts never carry pixels. Each throws
// std::runtime_error saying why when the target is not shown or not found.
struct ScriptPoint {
    float x = 0.f;  // window pixels, y down
    float y = 0.f;
};

// The middle of the `index`-th shown object named `field` under the screen `screen` (depth first, in the
// order the screens' objects are drawn), on the topmost screen of that name that takes presses.
ScriptPoint ButtonPoint(const ScreenView& screens, const std::string& screen, const std::string& field,
                        size_t index);

// The park object named `name` (an object with that name owning a tap box or above one, else any object
// outside the screens): the corners of its tap box (its own or its children's), else its place twice.
struct ParkTarget {
    platform::Vector3 min;
    platform::Vector3 max;
};
ParkTarget ParkObjectTarget(const std::string& name);

// Where a tap reaches the park object named `name` through the camera: the middle of its tap box, else the
// first part of it no screen hides. One outside the window, or hidden under the screens, is scrolled to first (the camera pans as a player's drag would,
// within the ground and not while the tutorial holds it); throws when it still cannot be tapped.
ScriptPoint ParkObjectPoint(platform::Camera& camera, const ScreenView& screens, const std::string& name);

}  // namespace frontend
