#pragma once

#include <SDL.h>

namespace frontend {

class ScreenView;

// Turns the mouse into the screens' presses and the park's gestures: a press on a widget belongs to the
// screens; elsewhere a press is a touch-down, a drag a swipe, a release without travel a tap on the park
// object under it, and the wheel a pinch (up zooms in). Over a scroll view a drag and the wheel scroll it.
class PointerInput {
public:
    static constexpr float kTapSlop = 6.f;        // pixels a tap may wander
    static constexpr float kPinchPerNotch = 60.f; // pinch pixels one wheel notch stands for

    explicit PointerInput(ScreenView& screens) : _screens(screens) {}
    // Returns whether the event was the pointer's. An error from what the event sets going (a button's
    // click, a tap on the park) is logged and ends that event's work; the window goes on.
    bool Handle(const SDL_Event& event, int windowHeight);

private:
    void Dispatch(const SDL_Event& event, int windowHeight);
    void Down(float x, float y, int windowHeight);
    void Move(float x, float y, float dx, float dy);
    void Up(float x, float y, int windowHeight);
    void Wheel(float notches);

    ScreenView& _screens;
    bool _down = false;
    bool _onScreens = false;
    bool _dragging = false;
    float _startX = 0.f;
    float _startY = 0.f;
    float _windowHeight = 0.f;
    float _lastX = -1.f;  // where the pointer was last seen, for the wheel
    float _lastY = -1.f;
};

}  // namespace frontend
