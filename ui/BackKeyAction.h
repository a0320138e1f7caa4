#pragma once

#include <functional>

#include "platform/reactive/Disposable.h"

// The back key for a screen that opens outside the navigation history (the attendance, the offline
// takings): while it is held, Esc runs the screen's own way out instead of asking to leave the game. A
// dialog opened over the screen with history still closes first.
class BackKeyAction {
public:
    void Hold(std::function<void()> close);
    void Release();

private:
    platform::Disposable _taken;
};
