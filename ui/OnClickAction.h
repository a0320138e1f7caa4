#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/PointerEvent.h"

// Passes the pointer events of its rectangle on to whichever handlers are set: a screen's background, a
// tap target over a list cell.
class OnClickAction : public platform::CopyableBehaviour<OnClickAction> {
public:
    using Handler = std::function<void(const platform::PointerEvent&)>;

    Handler OnClickEventHandler;
    Handler OnClickDownEventHandler;
    Handler OnClickUpEventHandler;
    bool isDown = false;  // between a pointer down and the pointer up that follows

    OnClickAction() = default;
    // A copy is not pressed and has no handlers: they belong to whoever set them on the original.
    OnClickAction(const OnClickAction& other) : platform::CopyableBehaviour<OnClickAction>(other) {}

    void OnPointerClick(const platform::PointerEvent& event);
    void OnPointerDown(const platform::PointerEvent& event);
    void OnPointerUp(const platform::PointerEvent& event);
};
