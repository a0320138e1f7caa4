#pragma once

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace frontend {

// The park object under a screen point (pixels, y up): the nearest box along the camera's ray, or none.
platform::GameObject* PickParkObject(const platform::Camera& camera, float x, float y);

}  // namespace frontend
