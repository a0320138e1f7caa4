/*
 * Keeps a scroll position and, when it or the row count changes, has Layout bring the rows into
 * line with it. Layout parks the rows that left the visible range, asks the provider for the
 * missing ones, moves the shown rows to their places and reports a new nearest row. A row passes
 * from _pool through _pending, while the provider fills it, to _shown and back. Update steps the
 * movement: a glide runs first, Settle may then set a snap target, and later frames close in on
 * it. Initialize has to come first, since Layout does nothing without a provider.
 */
#include "platform/ui/RecyclingScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectArea.h"

namespace platform {
namespace {

// A glide slower than this (canvas units per second) has come to rest.
constexpr float kRestSpeed = 5.f;
// A snap this close to its target has arrived.
constexpr float kSnapArrived = 0.5f;

}  // namespace

void RecyclingScrollView::Initialize(int count, RowProvider provider, ScrollLayout layout) {
    for (size_t at = _shown.size(); at > 0; --at) Release(at - 1);
    _provider = std::move(provider);
    layout.across = std::max(1, layout.across);
    // Written as a negation so that NaN is caught too; the line arithmetic divides by cellSize.
    if (!(layout.cellSize > 0.f)) layout.cellSize = 1.f;
    _layout = layout;
    _count = std::max(0, count);
    _position = 0.f;
    // Forgets the last report, so the Layout below announces the nearest row even if it is index 0
    // again.
    _lastNearest = -1;
    StopMoving();
    Layout();
}

GameObject& RecyclingScrollView::TakeRow() {
    GameObject* row = nullptr;
    if (!_pool.empty()) {
        row = _pool.back();
        _pool.pop_back();
    } else {
        if (rowTemplate == nullptr) throw std::logic_error("a recycling view needs a row template to make rows");
        row = &gameObject().engine().Instantiate(*rowTemplate, &transform());
        // The view keeps a row's index and place in its ScrollRow, so a copy of a template without
        // one gets it here.
        if (row->GetComponent<ScrollRow>() == nullptr) row->AddComponent<ScrollRow>();
        ++_made;
    }
    row->SetActive(true);
    if (_pending != nullptr) Park(*_pending);  // a provider that took two rows shows the last one
    _pending = row;
    return *row;
}

// Rows still in range keep what they show, because Layout asks only for missing ones. When their
// data changed as well, RefreshShownItem is needed.
void RecyclingScrollView::SetItemCount(int count, bool resetPosition) {
    _count = std::max(0, count);
    if (resetPosition) {
        StopMoving();
        _position = 0.f;
    }
    _position = std::clamp(_position, 0.f, maxScroll());
    Layout();
}

// Released from the last index down, so the pool hands each row back to the index it showed.
void RecyclingScrollView::RefreshShownItem() {
    for (size_t at = _shown.size(); at > 0; --at) Release(at - 1);
    Layout();
}

void RecyclingScrollView::MovePanelToItemIndex(int index, float offset) {
    if (index < 0 || index >= _count) return;
    StopMoving();
    ScrollTo(static_cast<float>(index / _layout.across) * _layout.cellSize - offset);
}

Rect RecyclingScrollView::viewport() const {
    const auto* area = gameObject().GetComponent<RectArea>();
    return area != nullptr ? area->rect : Rect{};
}

float RecyclingScrollView::contentLength() const {
    // Rounds up so that a part-filled line counts: 7 rows at 3 across give (7 + 2) / 3 = 3 lines.
    const int lines = (_count + _layout.across - 1) / _layout.across;
    return static_cast<float>(lines) * _layout.cellSize;
}

float RecyclingScrollView::maxScroll() const { return std::max(0.f, contentLength() - viewport().height); }

std::vector<GameObject*> RecyclingScrollView::shownRows() const {
    std::vector<GameObject*> rows;
    rows.reserve(_shown.size());
    for (const Placed& placed : _shown) rows.push_back(placed.row);
    return rows;
}

GameObject* RecyclingScrollView::RowAt(int index) const {
    for (const Placed& placed : _shown)
        if (placed.index == index) return placed.row;
    return nullptr;
}

int RecyclingScrollView::nearestIndex() const {
    if (_count == 0) return -1;
    const int lines = (_count + _layout.across - 1) / _layout.across;
    const int line = std::clamp(static_cast<int>(std::lround(_position / _layout.cellSize)), 0, lines - 1);
    return line * _layout.across;
}

// Leaves a glide or snap running, because Update itself moves the view through here. Callers that
// take over the movement call StopMoving first.
void RecyclingScrollView::ScrollTo(float position) {
    _position = std::clamp(position, 0.f, maxScroll());
    Layout();
}

void RecyclingScrollView::ScrollBy(float delta) {
    StopMoving();
    ScrollTo(_position + delta);
    Settle();
}

void RecyclingScrollView::Drag(float delta) {
    StopMoving();
    // No Settle here: the pointer still holds the content, and a snap would pull against it.
    ScrollTo(_position + delta);
}

void RecyclingScrollView::EndDrag(float velocity) {
    StopMoving();
    _velocity = std::isfinite(velocity) ? velocity : 0.f;
    if (std::abs(_velocity) < kRestSpeed) {
        _velocity = 0.f;
        Settle();
    }
}

void RecyclingScrollView::Update() {
    const float dt = gameObject().engine().time().deltaTime;
    if (dt <= 0.f) return;
    if (_velocity != 0.f) {
        ScrollTo(_position + _velocity * dt);
        // The power makes the slowdown independent of the frame rate: at 0.135, half a second
        // leaves about 0.37 of the speed, whether taken in one step or in ten.
        _velocity *= std::pow(decelerationRate, dt);
        // Tested after the move, so a fling that leaves the start is not taken for one that ran
        // into it.
        const bool atEnd = _position <= 0.f || _position >= maxScroll();
        if (std::abs(_velocity) < kRestSpeed || atEnd) {
            _velocity = 0.f;
            Settle();
        }
        return;
    }
    if (_snapTarget < 0.f) return;
    const float gap = _snapTarget - _position;
    if (std::abs(gap) <= kSnapArrived) {
        const float target = _snapTarget;
        // Cleared before the calls below, so a handler sees the view at rest and a movement it
        // starts is not wiped out afterwards.
        _snapTarget = -1.f;
        ScrollTo(target);
        if (onSnapFinished) onSnapFinished(*this, RowAt(nearestIndex()));
        return;
    }
    // Closes a share of the gap, 24% for a frame of 0.02 s at speed 12. The cap keeps a long frame
    // from overshooting: 0.1 s would give 1.2.
    ScrollTo(_position + gap * std::min(1.f, snapSpeed * dt));
}

void RecyclingScrollView::StopMoving() {
    _velocity = 0.f;
    _snapTarget = -1.f;
}

// A snapping view heads for the nearest row's start; it arrives in later frames (Update).
void RecyclingScrollView::Settle() {
    if (!snapping || _count == 0) return;
    const int nearest = nearestIndex();
    _snapTarget = std::clamp(static_cast<float>(nearest / _layout.across) * _layout.cellSize, 0.f, maxScroll());
}

void RecyclingScrollView::Layout() {
    if (!_provider) return;
    const Rect view = viewport();
    const int lines = (_count + _layout.across - 1) / _layout.across;
    const int firstLine = std::max(0, static_cast<int>(std::floor(_position / _layout.cellSize)) - marginLines);
    const int lastLine =
        std::min(lines - 1, static_cast<int>(std::floor((_position + view.height) / _layout.cellSize)) + marginLines);
    const int first = firstLine * _layout.across;
    const int last = std::min(_count - 1, (lastLine + 1) * _layout.across - 1);
    // Goes backwards because Release erases from _shown. It runs before the provider is asked, so
    // rows that just scrolled out can be reused in the same pass.
    for (size_t at = _shown.size(); at > 0; --at)
        if (_shown[at - 1].index < first || _shown[at - 1].index > last) Release(at - 1);
    for (int index = first; index <= last; ++index) {
        if (RowAt(index) != nullptr) continue;
        _pending = nullptr;
        GameObject* row = nullptr;
        try {
            row = _provider(*this, index);
        } catch (...) {
            // Without this, a row taken before the throw would be in neither _shown nor _pool and
            // never be reused.
            if (_pending != nullptr) Park(*_pending);
            _pending = nullptr;
            throw;
        }
        GameObject* taken = std::exchange(_pending, nullptr);
        if (taken != nullptr && taken != row) Park(*taken);  // the index shows nothing; the row goes back unused
        // Only the row taken during this very call is accepted. An index left without one is asked
        // for again at the next Layout.
        if (taken == nullptr || taken != row) continue;
        _shown.push_back({index, row});
    }
    // New rows were added at the end, whatever their index; Order and the release loops rely on
    // index order.
    std::sort(_shown.begin(), _shown.end(), [](const Placed& a, const Placed& b) { return a.index < b.index; });
    for (const Placed& placed : _shown) Place(*placed.row->GetComponent<ScrollRow>(), placed.index);
    Order();
    // Comes last, so that a handler finds the nearest row already placed.
    WatchSnapTarget();
}

void RecyclingScrollView::Release(size_t at) {
    GameObject* row = _shown[at].row;
    _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(at));
    Park(*row);
}

// _x and _y stay as they are: the widgets do not move while pooled, and the next Place measures
// from there.
void RecyclingScrollView::Park(GameObject& row) {
    row.GetComponent<ScrollRow>()->_index = -1;
    row.SetActive(false);
    _pool.push_back(&row);
}

// Every widget of the row moves by the distance from where the row stood to its new place.
void RecyclingScrollView::Place(ScrollRow& row, int index) {
    row._index = index;
    const Rect view = viewport();
    // The width only spaces the columns; widgets keep their size. In a view 320 wide with margins
    // of 10 and 3 across it is 100, so index 7, in column 1, starts 110 from the view's left edge.
    const float cellWidth = (view.width - _layout.marginStart - _layout.marginEnd) / static_cast<float>(_layout.across);
    const float x = view.x + _layout.marginStart + static_cast<float>(index % _layout.across) * cellWidth;
    const float y = view.y + static_cast<float>(index / _layout.across) * _layout.cellSize - _position;
    const float dx = x - row._x;
    const float dy = y - row._y;
    if (dx == 0.f && dy == 0.f) return;
    std::vector<RectArea*> areas;
    row.gameObject().GetComponentsInChildren(areas, true);
    for (RectArea* area : areas) {
        area->rect.x += dx;
        area->rect.y += dy;
    }
    row._x = x;
    row._y = y;
}

// Children follow the rows' indices, so walking the view's objects meets the rows in display order.
void RecyclingScrollView::Order() {
    // Counts from the back: with 8 children and 5 shown rows, the rows are sent to places 3 to 7
    // in turn.
    int place = transform().childCount() - static_cast<int>(_shown.size());
    for (const Placed& placed : _shown) placed.row->transform().SetSiblingIndex(place++);
}

void RecyclingScrollView::WatchSnapTarget() {
    const int nearest = nearestIndex();
    if (nearest == _lastNearest) return;
    // Stored before the call, so a handler that scrolls, and so comes back here, does not get the
    // same row reported again. The row passed on is null when the index has none.
    _lastNearest = nearest;
    if (onSnapTargetChanged) onSnapTargetChanged(*this, RowAt(nearest));
}

}  // namespace platform
