#pragma once

namespace platform {

// A rectangle on the reference canvas: x and y of its top-left corner, then its width and height.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    // Edges on the left and top belong to the rectangle, those on the right and bottom to its neighbours,
    // so a tap on a shared edge reaches exactly one of two touching rectangles.
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
