#include "ui/LoadingUI.h"

#include <cmath>

#include "platform/engine/GameTime.h"

void LoadingUI::Update() {
    if (rectComponent == nullptr) return;
    // Kept within one turn, so the angle stays precise however long the spinner runs.
    rectComponent->rotation = std::fmod(rectComponent->rotation + rotateSpeed * platform::Time::deltaTime(), 360.f);
}
