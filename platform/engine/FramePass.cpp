#include "platform/engine/FramePass.h"

namespace platform {

void FramePass::Compact(const std::vector<size_t>& moved) {
    size_t kept = 0;
    for (size_t place : _places) {
        if (place != kNone && !moved.empty()) place = moved[place];
        if (place != kNone) _places[kept++] = place;
    }
    _places.resize(kept);
    _gaps = false;
}

}  // namespace platform
