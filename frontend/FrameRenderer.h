#pragma once

#include "frontend/FrameObjects.h"

namespace frontend {

class GameWindow;
class SceneView;
class ScreenView;

// One drawn frame of the window, left in the renderer for the caller to present: cleared to the park's
// green, the park through the scene view, the screens through the screen view and Dear ImGui, rendered.
class FrameRenderer {
public:
    FrameRenderer(GameWindow& window, SceneView& scene, ScreenView& screens)
        : _window(window), _scene(scene), _screens(screens) {}

    // Returns whether the park was drawn (false on the start and loading scenes, which have no main camera).
    bool Draw();

private:
    GameWindow& _window;
    SceneView& _scene;
    ScreenView& _screens;
    FrameObjects _objects;  // kept from frame to frame so its lists and class answers are reused
};

}  // namespace frontend
