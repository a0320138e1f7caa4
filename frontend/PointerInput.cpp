#include "frontend/PointerInput.h"

#include <cmath>
#include <string>

#include "frontend/ParkPicker.h"
#include "frontend/ScreenView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GuardedWork.h"
#include "platform/input/GestureService.h"

namespace frontend {
namespace {

void Raise(platform::GestureKind kind, const platform::Gesture& gesture) {
    platform::GestureService::Current().Raise(kind, gesture);
}

bool IsPointerEvent(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

// What a pointer event set going, for the log of an error it ended with.
std::string PointerWork(const SDL_Event& event) {
    const auto at = [](int x, int y) { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return "A press" + at(event.button.x, event.button.y);
        case SDL_MOUSEBUTTONUP: return "A release" + at(event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return "A pointer move" + at(event.motion.x, event.motion.y);
        default: return "A wheel turn";
    }
}

}  // namespace

bool PointerInput::Handle(const SDL_Event& event, int windowHeight) {
    if (!IsPointerEvent(event.type)) return false;
    platform::RunGuarded([&] { Dispatch(event, windowHeight); }, [&] { return PointerWork(event); });
    return true;
}

void PointerInput::Dispatch(const SDL_Event& event, int windowHeight) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Down(static_cast<float>(event.button.x), static_cast<float>(event.button.y), windowHeight);
            break;
        case SDL_MOUSEMOTION:
            _lastX = static_cast<float>(event.motion.x);
            _lastY = static_cast<float>(event.motion.y);
            _screens.Hover(_lastX, _lastY);
            if (_down)
                Move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                     static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Up(static_cast<float>(event.button.x), static_cast<float>(event.button.y), windowHeight);
            break;
        default: Wheel(event.wheel.preciseY); break;
    }
}

void PointerInput::Down(float x, float y, int windowHeight) {
    _lastX = x;
    _lastY = y;
    _down = true;
    _dragging = false;
    _windowHeight = static_cast<float>(windowHeight);
    _startX = x;
    _startY = y;
    // The answer holds for the whole press: a press begun on a widget stays with the screens even
    // when the pointer leaves it, and the park sees none of it.
    _onScreens = _screens.PointerDown(x, y);
    if (!_onScreens) Raise(platform::GestureKind::TouchDown, {{x, static_cast<float>(windowHeight) - y}, {}, 0.f, nullptr});
}

void PointerInput::Move(float x, float y, float dx, float dy) {
    // Once set this stays set until the next press, so coming back to the start does not make a
    // tap again. Travel of 3 and 4 pixels is 5 and still a tap; 6 and 8 make 10, a drag.
    if (std::hypot(x - _startX, y - _startY) > kTapSlop) _dragging = true;
    if (_onScreens) _screens.PointerMove(x, y);
    if (_onScreens || !_dragging) return;
    // Gesture y points up the screen.
    Raise(platform::GestureKind::Swipe, {{x, _windowHeight - y}, {dx, -dy}, 0.f, nullptr});
}

void PointerInput::Up(float x, float y, int windowHeight) {
    // A release without a press seen here is ignored.
    if (!_down) return;
    _down = false;
    if (_onScreens) {
        _screens.PointerUp(x, y, !_dragging);
        return;
    }
    if (_dragging) return;
    const float upY = static_cast<float>(windowHeight) - y;
    platform::Gesture tap{{x, upY}, {}, 0.f, nullptr};
    // With no main camera the tap is still raised, only without a picked object.
    if (const platform::Camera* camera = platform::Camera::main()) tap.pickedObject = PickParkObject(*camera, x, upY);
    Raise(platform::GestureKind::SimpleTap, tap);
}

// Over a list the wheel scrolls it; over the park it zooms it.
void PointerInput::Wheel(float notches) {
    if (notches == 0.f) return;
    if (_screens.Wheel(_lastX, _lastY, notches)) return;
    // The amount is never negative, as the kind of gesture carries the direction: two notches
    // either way give a pinch of 120.
    const platform::Gesture pinch{{}, {}, std::abs(notches) * kPinchPerNotch, nullptr};
    Raise(notches > 0.f ? platform::GestureKind::PinchOut : platform::GestureKind::PinchIn, pinch);
}

}  // namespace frontend
