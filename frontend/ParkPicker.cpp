/*
 * Finds the park object under a screen point by sending the camera's ray through every box
 * collider and keeping the one entered first.
 */
#include "frontend/ParkPicker.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "simulation/BoxCollider.h"

namespace frontend {
namespace {

// Where the ray enters the box (slab test), or a negative number when it misses.
float Entry(const platform::Ray& ray, const BoxCollider::Bounds& box) {
    // Starting from 0 leaves out boxes wholly behind the origin, and an origin inside a box gives
    // 0.
    float nearest = 0.f;
    float farthest = std::numeric_limits<float>::max();
    const float origin[] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float low[] = {box.min.x, box.min.y, box.min.z};
    const float high[] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of planes never crosses them: it misses if it runs outside
        // them, and otherwise the axis sets no limit. This also avoids dividing by zero.
        if (direction[axis] == 0.f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return -1.f;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        nearest = std::max(nearest, t1);
        farthest = std::min(farthest, t2);
        // The ray is inside the box only where the spans of all axes overlap. Spans 2 to 5 and 4
        // to 8 leave 4 to 5, an entry at 4; a third span of 6 to 9 makes it a miss.
        if (nearest > farthest) return -1.f;
    }
    return nearest;
}

}  // namespace

platform::GameObject* PickParkObject(const platform::Camera& camera, float x, float y) {
    // The ray starts far behind the camera's plane, so boxes on either side of the camera object count.
    platform::Ray ray = camera.ScreenPointToRay(x, y);
    constexpr float kBehind = 10000.f;
    ray.origin = ray.origin - ray.direction * kBehind;
    platform::GameObject* picked = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const BoxCollider* box : platform::Engine::Current().FindObjectsOfType<BoxCollider>()) {
        const float at = Entry(ray, box->bounds());
        // The comparison is strict, so of two boxes entered at the same distance the first one
        // found stays picked.
        if (at >= 0.f && at < best) {
            best = at;
            picked = &box->gameObject();
        }
    }
    return picked;
}

}  // namespace frontend
