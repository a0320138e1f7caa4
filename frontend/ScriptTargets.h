#pragma once

#include <string>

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

// Where the park object named `name` is seen through the camera: the middle of its tap box (its own or its
// children's), else its place.
ScriptPoint ParkObjectPoint(const platform::Camera& camera, const std::string& name, int windowWidth,
                            int windowHeight);

}  // namespace frontend
