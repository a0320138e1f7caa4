#pragma once

#include <cstdint>
#include <memory>

#include "platform/widgets/Rect.h"

namespace platform {
class RecyclingScrollView;
}

namespace frontend {

// Where a scroll view draws its bar: a strip along the viewport's right edge, and the thumb in it whose
// length is the share of the content in view. Canvas units.
struct ScrollbarPlaces {
    static constexpr float kWidth = 14.f;
    platform::Rect track;
    platform::Rect thumb;
    bool shown = false;  // content longer than the view

    static ScrollbarPlaces Of(const platform::RecyclingScrollView& view);
};

// One press on a scroll view, followed until it is let go: a drag past the tap distance moves the content
// with the pointer (or, on the bar, moves the thumb), and letting go hands the pointer's speed on so the
// content glides. Positions are canvas units; times milliseconds.
class ScrollDrag {
public:
    // A press at (x, y) on the view; on its bar it moves the thumb.
    ScrollDrag(platform::RecyclingScrollView& view, float x, float y, uint64_t now);

    // The pointer is at `y` now.
    void Move(float y, uint64_t now);
    // The pointer was let go; whether it had travelled (a drag, not a tap).
    bool Release(uint64_t now);
    bool onBar() const { return _onBar; }

private:
    platform::RecyclingScrollView* View() const;

    platform::RecyclingScrollView* _view;
    std::weak_ptr<const bool> _alive;
    bool _onBar = false;
    bool _dragging = false;
    float _startY;
    float _lastY;
    uint64_t _lastTime;
    float _velocity = 0.f;  // content units per second, smoothed over the last moves
};

}  // namespace frontend
