/*
 * Turns an accepted press into a notice for the button's listeners.
 */
#include "platform/widgets/Button.h"

namespace platform {

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    _onClick.OnNext(Unit{});
}

}  // namespace platform
