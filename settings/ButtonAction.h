#pragma once

#include <functional>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

// Runs `action` on each press of `button` (none: nothing); the subscription ends with the button.
inline void OnClick(platform::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->gameObject().Disposables().Add(
        button->onClick().Subscribe([action = std::move(action)](const platform::Unit&) { action(); }));
}
