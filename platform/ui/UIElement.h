#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

// A screen as the screen registry knows it: a name and a category, and whether it is on screen. Showing and
// hiding either switch at once or animate over `animationSeconds` of game time; the front-end draws the
// screen's widgets faded by visibility(). Hiding a screen does not deactivate its object, so the screen's
// routines (a HUD's countdowns) keep running while it is away.
class UIElement : public Behaviour {
public:
    enum class State { Hidden, Showing, Shown, Hiding };

    std::string elementName;
    std::string elementCategory;
    float animationSeconds = 0.25f;
    bool startHidden = true;  // most screens wait to be opened; the HUD and the cover screen start shown
    // Screens of a higher order are drawn over, and take presses before, those of a lower one, whenever
    // they opened; within one order the screen opened last is on top. The tutorial's cover lies over every
    // game screen, its message panel over the cover, and the message boxes over everything.
    int sortingOrder = 0;
    // A screen that lets presses through takes them only on its widgets: a press on the rest of what it
    // draws reaches what lies beneath (a passing notice, a message pointing at the park).
    bool letsPressesThrough = false;

    UIElement() = default;
    UIElement(const UIElement&) = delete;
    ~UIElement() override;

    // Registers the element with the screen registry and puts it in its starting state, without notices.
    // Later calls change nothing.
    void Init();

    void Show(bool instantAction);
    void Hide(bool instantAction);

    State state() const { return _state; }
    // Init has run: until then the element is not yet a screen of the registry, whatever its state says.
    bool registered() const { return _registered; }
    // On screen or on its way there.
    bool isVisible() const { return _state == State::Showing || _state == State::Shown; }
    // 0 hidden to 1 fully shown, moving while it animates.
    float visibility() const { return _visibility; }

    // A show begins; the show has finished; a hide begins. Screens hang BeforeShow, AfterShow and Hide on
    // these. A show or hide of an element already in that state (or on its way there) sends nothing.
    const Subject<Unit>& showStarted() const { return _showStarted; }
    const Subject<Unit>& shown() const { return _shown; }
    const Subject<Unit>& hideStarted() const { return _hideStarted; }

private:
    bool CanAnimate() const;
    void StopAnimation();
    void Settle();
    Routine CoAnimate(float target);

    State _state = State::Shown;
    float _visibility = 1.f;
    bool _registered = false;
    RoutineHandle _animation;
    Subject<Unit> _showStarted;
    Subject<Unit> _shown;
    Subject<Unit> _hideStarted;
};

}  // namespace platform
