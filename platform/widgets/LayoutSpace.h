#pragma once

namespace platform {

// The window as the screens see it: its size in layout units and the window pixels one unit takes (the UI
// scale in use). Layouts are made for a window of at least 800 x 600 units; the scale a player chose is
// lowered where the window could not hold that many units at it, so nothing is ever cut off.
struct LayoutSpace {
    static constexpr float kMinWidth = 800.f;
    static constexpr float kMinHeight = 600.f;

    float width = 1280.f;
    float height = 720.f;
    float scale = 1.f;

    static LayoutSpace ForWindow(int width, int height, float uiScale);
    // The largest scale at which a window of this size still holds 800 x 600 units.
    static float LargestScale(int width, int height);

    // The space of the window being shown (a headless run keeps a 1280 x 720 window at scale 1).
    static LayoutSpace& Current();
};

}  // namespace platform
