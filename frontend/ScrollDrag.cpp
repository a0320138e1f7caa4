/*
 * Turns one press on a scroll view into scrolling: the constructor settles whether the press
 * landed on the bar, Move passes each pointer step to the view, and Release ends the drag with a
 * glide speed. The bar's places are worked out from the view's current state whenever they are
 * needed. The view may be gone before the press ends, so Move and Release reach it through View(),
 * which checks the life token first.
 */
#include "frontend/ScrollDrag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frontend/PointerInput.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RecyclingScrollView.h"

namespace frontend {
namespace {

constexpr float kMinThumb = 40.f;
// A pause longer than this before letting go means the pointer stood still: no glide.
constexpr uint64_t kStillMilliseconds = 120;

}  // namespace

ScrollbarPlaces ScrollbarPlaces::Of(const platform::RecyclingScrollView& view) {
    ScrollbarPlaces places;
    const platform::Rect port = view.viewport();
    const float content = view.contentLength();
    places.track = {port.x + port.width - kWidth, port.y, kWidth, port.height};
    places.shown = content > port.height && port.height > 0.f;
    if (!places.shown) return places;
    // A 600-unit view of 2400 units of content gets a 150-unit thumb; of 60000 units it would get
    // 6, so the minimum of 40 holds.
    const float length = std::max(kMinThumb, port.height * port.height / content);
    const float travel = port.height - length;
    const float along = view.maxScroll() > 0.f ? view.scrollPosition() / view.maxScroll() : 0.f;
    places.thumb = {places.track.x, port.y + travel * along, kWidth, length};
    return places;
}

ScrollDrag::ScrollDrag(platform::RecyclingScrollView& view, float x, float y, uint64_t now)
    : _view(&view), _alive(view.gameObject().LifeToken()), _startY(y), _lastY(y), _lastTime(now) {
    const ScrollbarPlaces bar = ScrollbarPlaces::Of(view);
    _onBar = bar.shown && bar.track.Contains(x, y);
}

platform::RecyclingScrollView* ScrollDrag::View() const { return _alive.expired() ? nullptr : _view; }

void ScrollDrag::Move(float y, uint64_t now) {
    platform::RecyclingScrollView* view = View();
    if (view == nullptr) return;
    // _lastY and _lastTime stay at the press until the slop is passed, so the first step that
    // counts covers the whole distance since then.
    if (!_dragging && std::abs(y - _startY) <= PointerInput::kTapSlop) return;
    _dragging = true;
    const float dy = y - _lastY;
    const float dt = static_cast<float>(std::max<uint64_t>(1, now - _lastTime)) / 1000.f;
    if (_onBar) {
        const ScrollbarPlaces bar = ScrollbarPlaces::Of(*view);
        const float travel = bar.track.height - bar.thumb.height;
        // Thumb distance becomes content distance: with 450 units of thumb travel and a maxScroll
        // of 1800, one pointer unit scrolls four.
        if (travel > 0.f) view->Drag(dy * view->maxScroll() / travel);
    } else {
        view->Drag(-dy);
        // The content follows the pointer; its speed is the pointer's, eased over the last few moves.
        _velocity = 0.6f * (-dy / dt) + 0.4f * _velocity;
    }
    _lastY = y;
    _lastTime = now;
}

bool ScrollDrag::Release(uint64_t now) {
    platform::RecyclingScrollView* view = View();
    if (view == nullptr || !_dragging) return _dragging;
    const bool still = now - _lastTime > kStillMilliseconds;
    view->EndDrag(_onBar || still ? 0.f : _velocity);
    return true;
}

}  // namespace frontend
