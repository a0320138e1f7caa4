#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Placement.h"

namespace platform {

struct LayoutSpace;

// Pins a group of widgets (a screen, or a part of one such as the HUD's right edge) to a place of the window.
// The widgets under it give their rectangles in the region's own design units; the region puts its design
// point `pin` at the window's point `anchor` (shares of the window's width and height: 0, 0 is the top-left
// corner, 0.5, 0.5 the middle, 1, 1 the bottom-right corner) and draws a design unit `unit` layout units
// wide. So a group on the right edge stays on the right edge of any window, and a dialog stays centred.
class LayoutRegion : public CopyableBehaviour<LayoutRegion> {
public:
    float anchorX = 0.f;
    float anchorY = 0.f;
    float pinX = 0.f;
    float pinY = 0.f;
    float unit = 1.f;

    Placement In(const LayoutSpace& space) const;
};

}  // namespace platform
