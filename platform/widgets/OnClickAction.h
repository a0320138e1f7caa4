#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/PointerEvent.h"

namespace platform {

// Passes the pointer events of its rectangle on to whichever handlers are set: a screen's background, a
// tap target over a list cell.
class OnClickAction : public CopyableBehaviour<OnClickAction> {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    Handler OnClickEventHandler;
    Handler OnClickDownEventHandler;
    Handler OnClickUpEventHandler;
    bool isDown = false;  // between a pointer down and the pointer up that follows

    OnClickAction() = default;
    // A copy is not pressed and has no handlers: they belong to whoever set them on the original.
    OnClickAction(const OnClickAction& other) : CopyableBehaviour<OnClickAction>(other) {}

    void OnPointerClick(const PointerEvent& event);
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
};

}  // namespace platform
