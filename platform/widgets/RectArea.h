#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Rect.h"

namespace platform {

// Where a widget sits on the reference canvas, so the front-end can lay it out and hit-test it. `rotation`
// turns it about the axis pointing out of the screen (degrees, counter-clockwise).
class RectArea : public CopyableBehaviour<RectArea> {
public:
    Rect rect;
    float rotation = 0.f;
};

}  // namespace platform
