#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace platform {

// A line from a point of the screen into the park.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
};

// An orthographic view of the park. The camera object's x angle tilts it down (90 looks straight down) and its
// world yaw turns it; `orthographicSize` is half the height of the view in world units, so it is the zoom.
// Screen points are pixels with (0, 0) at the bottom left, like touches; the front-end keeps the pixel size
// in step with its window.
class Camera : public CopyableBehaviour<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 150.f;
    float pixelWidth = 1280.f;
    float pixelHeight = 720.f;

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;

    // x and y in pixels; z is the distance in front of the camera (larger is further back).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(float x, float y) const;
    // Where the ray through a screen point meets the level ground at `height`.
    Vector3 ScreenToGround(float x, float y, float height = 0.f) const;
    // Pixels per world unit at the current zoom.
    float PixelsPerUnit() const;

    // The first active and enabled camera on an object tagged "MainCamera", or none.
    static Camera* main();
};

}  // namespace platform
