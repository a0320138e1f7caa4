#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/art/Color.h"
#include "platform/widgets/Rect.h"

namespace platform {

// A dark cover over everything drawn beneath it, with at most one clear hole. Presses outside the hole are
// taken by the cover and go nowhere; presses inside reach what lies under it (a button, the park).
class CutOutMask : public CopyableBehaviour<CutOutMask> {
public:
    Color color{0, 0, 0, 170};

    // The hole, on the reference canvas; nothing when the whole view is covered.
    const std::optional<Rect>& hole() const { return _hole; }
    void FitTo(const Rect& rect) { _hole = rect; }
    void FitToNothing() { _hole.reset(); }

    bool Blocks(float canvasX, float canvasY) const { return !_hole || !_hole->Contains(canvasX, canvasY); }

private:
    std::optional<Rect> _hole;
};

}  // namespace platform
