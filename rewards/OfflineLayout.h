#pragma once

#include "platform/engine/Engine.h"
#include "rewards/offlineUI.h"

// Builds the offline takings "offline" on the reference canvas: the title, the time and amount, the package
// offer (or the note that it is owned), and the three ways of collecting.
struct OfflineLayout {
    static offlineUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
