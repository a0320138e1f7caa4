#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/PointerEvent.h"

// Passes the drag events of its rectangle on to whichever handlers are set.
class OnDragAction : public platform::CopyableBehaviour<OnDragAction> {
public:
    using Handler = std::function<void(const platform::PointerEvent&)>;

    Handler OnDragStartEventHandler;
    Handler OnDragEventHandler;
    Handler OnDragEndEventHandler;
    bool isDown = false;  // between the start of a drag and its end

    OnDragAction() = default;
    // A copy is not dragged and has no handlers: they belong to whoever set them on the original.
    OnDragAction(const OnDragAction& other) : platform::CopyableBehaviour<OnDragAction>(other) {}

    void OnBeginDrag(const platform::PointerEvent& event);
    void OnDrag(const platform::PointerEvent& event);
    void OnEndDrag(const platform::PointerEvent& event);
};
