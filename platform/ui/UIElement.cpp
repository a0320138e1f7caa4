/*
 * Moves a screen between hidden and shown, at once or through a frame-by-frame fade, and keeps it
 * in the registry from Init until destruction. Show and Hide stop any running fade, set the
 * passing state and send the start notice, then either call Settle or start CoAnimate, which ends
 * in Settle. The state changes before the notice goes out, so the caller can tell afterwards
 * whether a listener reversed it.
 */
#include "platform/ui/UIElement.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/ui/ScreenRegistry.h"

namespace platform {

UIElement::~UIElement() {
    if (_registered) ScreenRegistry::Current().Unregister(*this);
}

void UIElement::Init() {
    if (_registered) return;
    _registered = true;
    ScreenRegistry::Current().Register(*this);
    _state = startHidden ? State::Hidden : State::Shown;
    _visibility = startHidden ? 0.f : 1.f;
}

void UIElement::Show(bool instantAction) {
    if (_state == State::Shown) return;
    // A second Show during the fade restarts the routine from the current visibility, or finishes
    // at once if instant, without a second notice.
    const bool beginning = _state != State::Showing;
    StopAnimation();
    _state = State::Showing;
    if (beginning) _showStarted.OnNext(Unit{});
    // A listener may have hidden the screen again while hearing it begin to show.
    if (_state != State::Showing) return;
    if (instantAction || !CanAnimate()) {
        Settle();
    } else {
        _animation = StartCoroutine(CoAnimate(1.f));
    }
}

void UIElement::Hide(bool instantAction) {
    if (_state == State::Hidden) return;
    const bool beginning = _state != State::Hiding;
    StopAnimation();
    _state = State::Hiding;
    if (beginning) _hideStarted.OnNext(Unit{});
    if (_state != State::Hiding) return;
    if (instantAction || !CanAnimate()) {
        Settle();
    } else {
        _animation = StartCoroutine(CoAnimate(0.f));
    }
}

// Routines run only on active objects; an element that cannot animate switches at once.
bool UIElement::CanAnimate() const { return animationSeconds > 0.f && isActiveAndEnabled(); }

void UIElement::StopAnimation() {
    if (!_animation) return;
    StopCoroutine(_animation);
    _animation = {};
}

// Ends a show or a hide in its final state.
void UIElement::Settle() {
    // Dropped before the notice below, so a listener that calls Hide does not stop the routine it
    // is being called from.
    _animation = {};
    if (_state == State::Showing) {
        _state = State::Shown;
        _visibility = 1.f;
        _shown.OnNext(Unit{});
    } else if (_state == State::Hiding) {
        _state = State::Hidden;
        _visibility = 0.f;
    }
}

Routine UIElement::CoAnimate(float target) {
    while (_visibility != target) {
        co_await NextFrame{};
        const float step = Time::deltaTime() / animationSeconds;
        // The step is a share of the full range: a 0.05 s frame with 0.25 s of animation moves
        // 0.2, so a hide begun at 0.4 takes only 0.1 s. Clamping to the target makes the loop's
        // exact comparison come true.
        _visibility = target > _visibility ? std::min(target, _visibility + step) : std::max(target, _visibility - step);
    }
    Settle();
}

}  // namespace platform
