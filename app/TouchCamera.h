#pragma once

#include <cstdint>
#include <optional>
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
    // A closed lane and a lane's booth open the lanes screen like an open lane.
    static constexpr int kClosedLaneLayer = 13;
    static constexpr int kLanePostLayer = 14;
    static constexpr int kFieldShopLayer = 16;

    platform::Camera* mainCamera = nullptr;
    int32_t pinch = 15;  // the pinch distance is divided by this
    int32_t speed = 6;   // pan speed factor
    platform::Vector3 forward;  // ground-plane directions of the view, fixed at start
    platform::Vector3 right;
    // A mouse drag keeps the ground under the pointer; off, a drag moves the camera by speed x frame time
    // per pixel, as a finger on a phone screen does.
    bool followPointer = false;

    // The park's ground on the level plane. With it, the camera keeps to the ground in the part of the view
    // the HUD leaves free: along each axis the view either lies within the ground or holds all of it, centred,
    // so every part of the park can be brought into view and the view never drifts off it. A window that
    // changes shape zooms in until the ground fills the view; zooming out goes on, past the rules' range, until
    // the whole park is in view (the land beyond its edge shows on the sides it is narrower).
    // Without it the camera's place is held within fixed limits.
    struct GroundArea {
        float minX, maxX, minZ, maxZ;
    };
    std::optional<GroundArea> ground;
    // The layout units (see platform::LayoutSpace) the HUD covers at the view's top and bottom; the view may
    // show beyond the ground there, so the ground's edge is not hidden under the buttons.
    float coveredTop = 0.f;
    float coveredBottom = 0.f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnSwipe(const platform::Gesture& gesture);
    void OnTouchDown(const platform::Gesture& gesture);
    void OnPinchIn(const platform::Gesture& gesture);
    void OnPinchOut(const platform::Gesture& gesture);
    void OnSimpleTap(const platform::Gesture& gesture);

    // Pans, as a player scrolling to it would, until `place` stands in the middle of the free view or the
    // ground's edge stops the camera. The tutorial keeps the camera where it put it.
    void ScrollTo(const platform::Vector3& place);
    // The same pan for the tutorial, which holds the camera still otherwise: the view stays within the park.
    void ScrollToForTutorial(const platform::Vector3& place);

private:
    void Listen(platform::GestureKind kind, void (TouchCamera::*handler)(const platform::Gesture&));
    void Pan(const platform::Gesture& gesture);
    // The view within the ground, or the ground within the view.
    enum class ZoomFit { Fill, Whole };
    void KeepGroundInView();
    void FitZoomToGround(ZoomFit fit);
    GroundArea FreeView() const;
    // The window pixels the HUD covers at the top and at the bottom.
    float CoveredTopPixels() const;
    float CoveredBottomPixels() const;
    void Zoom(float change, float smallest, float largest);
    void ZoomFar(float factor);

    std::vector<platform::GestureService::HandlerId> _handlers;
    float _fittedWidth = 0.f;  // the view's pixel size when the ground was last fitted into it
    float _fittedHeight = 0.f;
};
