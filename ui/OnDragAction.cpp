/*
 * Forwards drag events to the handlers that are set; `isDown` is already true in the start handler
 * and already false in the end handler.
 */
#include "ui/OnDragAction.h"

void OnDragAction::OnBeginDrag(const platform::PointerEvent& event) {
    isDown = true;
    if (OnDragStartEventHandler) OnDragStartEventHandler(event);
}

void OnDragAction::OnDrag(const platform::PointerEvent& event) {
    if (OnDragEventHandler) OnDragEventHandler(event);
}

void OnDragAction::OnEndDrag(const platform::PointerEvent& event) {
    isDown = false;
    if (OnDragEndEventHandler) OnDragEndEventHandler(event);
}
