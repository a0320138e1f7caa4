#pragma once

#include <optional>

#include <SDL.h>

namespace frontend {

// Places pictures on one sheet as they come, on shelves: left to right along the current shelf, a new shelf
// below it when the row is full. The park's pictures are all of one size (one emoji strike), so shelves
// waste almost nothing. A picture keeps a transparent pixel of space on its right and below, so no
// neighbour's edge shows when it is drawn scaled.
class AtlasPacker {
public:
    AtlasPacker(int width, int height) : _width(width), _height(height) {}

    // The place of a picture of `width` x `height` on the sheet; nothing when it is larger than the sheet or
    // the sheet has no room left for it (the caller then keeps it apart).
    std::optional<SDL_Rect> Place(int width, int height);

    static constexpr int kGap = 1;

private:
    int _width;
    int _height;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace frontend
