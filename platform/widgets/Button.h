#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

// A pressable widget. The front-end (or a test) calls Click(); listeners hear it through onClick().
class Button : public CopyableBehaviour<Button> {
public:
    bool interactable = true;
    // Drawn as switched off while it still takes presses: a price the player cannot pay yet, whose press
    // explains why.
    bool dimmed = false;

    Button() = default;
    // A copy takes the button's settings, not its listeners.
    Button(const Button& other) : CopyableBehaviour<Button>(other), interactable(other.interactable), dimmed(other.dimmed) {}

    const Subject<Unit>& onClick() const { return _onClick; }

    // A press on a button that is switched off, or whose object is inactive, goes nowhere.
    void Click();

private:
    Subject<Unit> _onClick;
};

}  // namespace platform
