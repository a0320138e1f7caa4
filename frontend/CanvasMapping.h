#pragma once

#include "platform/widgets/Rect.h"

namespace frontend {

// The screens are laid out on a 720 x 1280 reference canvas; the window shows it whole, scaled evenly and
// centred, so a landscape window has the park on both sides of the screens.
struct CanvasMapping {
    static constexpr float kWidth = 720.f;
    static constexpr float kHeight = 1280.f;

    float scale = 1.f;
    float offsetX = 0.f;
    float offsetY = 0.f;

    static CanvasMapping ForWindow(int width, int height) {
        CanvasMapping mapping;
        const float w = static_cast<float>(width);
        const float h = static_cast<float>(height);
        mapping.scale = w / kWidth < h / kHeight ? w / kWidth : h / kHeight;
        mapping.offsetX = (w - kWidth * mapping.scale) / 2.f;
        mapping.offsetY = (h - kHeight * mapping.scale) / 2.f;
        return mapping;
    }

    // The window's size in pixels: the canvas fills one of its sides and is centred in the other.
    float WindowWidth() const { return 2.f * offsetX + kWidth * scale; }
    float WindowHeight() const { return 2.f * offsetY + kHeight * scale; }
    bool InWindow(float x, float y) const { return x >= 0.f && y >= 0.f && x < WindowWidth() && y < WindowHeight(); }

    // Window pixels (y down) of a canvas point, and back.
    float ToWindowX(float x) const { return offsetX + x * scale; }
    float ToWindowY(float y) const { return offsetY + y * scale; }
    float ToCanvasX(float x) const { return (x - offsetX) / scale; }
    float ToCanvasY(float y) const { return (y - offsetY) / scale; }
    platform::Rect ToWindow(const platform::Rect& r) const {
        return {ToWindowX(r.x), ToWindowY(r.y), r.width * scale, r.height * scale};
    }
};

}  // namespace frontend
