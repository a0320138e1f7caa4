#include "platform/widgets/LayoutSpace.h"

#include <algorithm>

namespace platform {

float LayoutSpace::LargestScale(int width, int height) {
    return std::min(static_cast<float>(width) / kMinWidth, static_cast<float>(height) / kMinHeight);
}

LayoutSpace LayoutSpace::ForWindow(int width, int height, float uiScale) {
    LayoutSpace space;
    space.scale = std::min(uiScale > 0.f ? uiScale : 1.f, LargestScale(width, height));
    if (space.scale <= 0.f) space.scale = 1.f;  // a window of no size yet
    space.width = static_cast<float>(width) / space.scale;
    space.height = static_cast<float>(height) / space.scale;
    return space;
}

LayoutSpace& LayoutSpace::Current() {
    static LayoutSpace space;
    return space;
}

}  // namespace platform
