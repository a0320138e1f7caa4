#pragma once

#include "platform/widgets/Rect.h"

namespace platform {

class GameObject;
struct LayoutSpace;

// Where a widget's rectangle lands in the window: window pixels (y down) of a point of its region's design
// units, and back. A widget's region is the nearest `LayoutRegion` among the widget and its parents; a widget
// under none is in plain layout units from the window's top-left corner.
struct Placement {
    float scale = 1.f;  // window pixels per design unit
    float offsetX = 0.f;  // the window pixel of the design point (0, 0)
    float offsetY = 0.f;

    float ToWindowX(float x) const { return offsetX + x * scale; }
    float ToWindowY(float y) const { return offsetY + y * scale; }
    float ToDesignX(float x) const { return (x - offsetX) / scale; }
    float ToDesignY(float y) const { return (y - offsetY) / scale; }
    Rect ToWindow(const Rect& r) const { return {ToWindowX(r.x), ToWindowY(r.y), r.width * scale, r.height * scale}; }
    Rect ToDesign(const Rect& r) const { return {ToDesignX(r.x), ToDesignY(r.y), r.width / scale, r.height / scale}; }

    static Placement Of(const GameObject& widget, const LayoutSpace& space);
    // `rect` of `from`'s region in the design units of `to`'s region (a tutorial's hole around a HUD button).
    static Rect Between(const Rect& rect, const GameObject& from, const GameObject& to, const LayoutSpace& space);
};

}  // namespace platform
