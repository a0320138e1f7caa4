#include "platform/widgets/OnClickAction.h"

namespace platform {

void OnClickAction::OnPointerClick(const PointerEvent& event) {
    if (OnClickEventHandler) OnClickEventHandler(event);
}

void OnClickAction::OnPointerDown(const PointerEvent& event) {
    isDown = true;
    if (OnClickDownEventHandler) OnClickDownEventHandler(event);
}

void OnClickAction::OnPointerUp(const PointerEvent& event) {
    isDown = false;
    if (OnClickUpEventHandler) OnClickUpEventHandler(event);
}

}  // namespace platform
