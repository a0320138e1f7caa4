#pragma once

namespace platform {
class Camera;
}

namespace frontend {

class FrameObjects;

// The around view's camera while that screen is open and its camera on, else none: the window then draws
// the park through it instead of through the switched-off park camera.
platform::Camera* AroundViewCamera(const FrameObjects& objects);

}  // namespace frontend
