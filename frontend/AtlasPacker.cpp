/*
 * Keeps only a cursor on the current shelf; space left on a closed shelf is never used again.
 */
#include "frontend/AtlasPacker.h"

#include <algorithm>

namespace frontend {

std::optional<SDL_Rect> AtlasPacker::Place(int width, int height) {
    if (width <= 0 || height <= 0 || width > _width || height > _height) return std::nullopt;
    // The gap is not counted, so a picture may end exactly at the sheet's edge.
    if (_shelfX + width > _width) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height > _height) return std::nullopt;
    const SDL_Rect place{_shelfX, _shelfY, width, height};
    _shelfX += width + kGap;
    _shelfHeight = std::max(_shelfHeight, height + kGap);
    return place;
}

}  // namespace frontend
