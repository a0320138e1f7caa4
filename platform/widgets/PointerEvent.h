#pragma once

namespace platform {

// One pointer notice from the front-end: where the pointer is on the reference canvas and, while dragging,
// how far it moved since the last notice.
struct PointerEvent {
    float x = 0.f;
    float y = 0.f;
    float deltaX = 0.f;
    float deltaY = 0.f;
};

}  // namespace platform
