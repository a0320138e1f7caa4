/*
 * Forwards pointer events to the handlers that are set; `isDown` changes first, so a handler
 * already reads the new state.
 */
#include "ui/OnClickAction.h"

void OnClickAction::OnPointerClick(const platform::PointerEvent& event) {
    if (OnClickEventHandler) OnClickEventHandler(event);
}

void OnClickAction::OnPointerDown(const platform::PointerEvent& event) {
    isDown = true;
    if (OnClickDownEventHandler) OnClickDownEventHandler(event);
}

void OnClickAction::OnPointerUp(const platform::PointerEvent& event) {
    isDown = false;
    if (OnClickUpEventHandler) OnClickUpEventHandler(event);
}
