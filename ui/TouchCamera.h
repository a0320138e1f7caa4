#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Vector3.h"
#include "platform/input/GestureService.h"

// The park camera's controls, on the main camera's object: a swipe (or the drag of a touch-down) pans over the
// ground, a pinch zooms, and a tap on a park object opens the screen that belongs to it. During the tutorial
// the camera stays where the tutorial put it, but taps still open screens.
class TouchCamera : public platform::Behaviour {
public:
    // Tapped objects are told apart by these layers.
    static constexpr int kEnclosureLayer = 9;
    static constexpr int kOpenLaneLayer = 10;
    static constexpr int kBusStopLayer = 11;
    static constexpr int kFieldShopLayer = 16;

    platform::Camera* mainCamera = nullptr;
    int32_t pinch = 15;  // the pinch distance is divided by this
    int32_t speed = 6;   // pan speed factor
    platform::Vector3 forward;  // ground-plane directions of the view, fixed at start
    platform::Vector3 right;

    void Start() override;
    void OnDestroy() override;

    void OnSwipe(const platform::Gesture& gesture);
    void OnTouchDown(const platform::Gesture& gesture);
    void OnPinchIn(const platform::Gesture& gesture);
    void OnPinchOut(const platform::Gesture& gesture);
    void OnSimpleTap(const platform::Gesture& gesture);

private:
    void Listen(platform::GestureKind kind, void (TouchCamera::*handler)(const platform::Gesture&));
    void Pan(platform::Vector2 deltaPosition);
    void Zoom(float change, float smallest, float largest);

    std::vector<platform::GestureService::HandlerId> _handlers;
};
