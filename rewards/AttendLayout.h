#pragma once

#include "platform/engine/Engine.h"
#include "rewards/attendUI.h"

// Builds the attendance "attend" on the reference canvas: the title, seven day cells (four above, three
// below) and the two buttons that take the day.
struct AttendLayout {
    static attendUI& Create(platform::Engine& engine, platform::Transform* canvas);
};
