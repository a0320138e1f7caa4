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

    // The camera's place, axes and zoom, worked out once for the many points of one drawing.
    struct Projection {
        Vector3 position;
        Vector3 right;
        Vector3 up;
        Vector3 forward;
        float scale;
        float pixelWidth;
        float pixelHeight;
        Vector3 WorldToScreenPoint(Vector3 world) const;
    };
    Projection projection() const;

    // x and y in pixels; z is the distance in front of the camera (larger is further back).
    Vector3 WorldToScreenPoint(Vector3 world) const { return projection().WorldToScreenPoint(world); }
    Ray ScreenPointToRay(float x, float y) const;
    // Where the ray through a screen point meets the level ground at `height`.
    Vector3 ScreenToGround(float x, float y, float height = 0.f) const;
    // Pixels per world unit at the current zoom.
    float PixelsPerUnit() const;

    // The first active and enabled camera on an object tagged "MainCamera", or none.
    static Camera* main();
};

}  // namespace platform
