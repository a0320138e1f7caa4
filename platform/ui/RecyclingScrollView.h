#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Rect.h"

namespace platform {

class GameObject;

// Marks a row object of a recycling view. `initialized` is the owner's flag that the row's own set-up has
// run; the view never touches it, so a reused row keeps it. A copy (a new row from the template) starts
// unset and unplaced.
class ScrollRow : public CopyableBehaviour<ScrollRow> {
public:
    bool initialized = false;

    ScrollRow() = default;
    ScrollRow(const ScrollRow& other) : CopyableBehaviour<ScrollRow>(other) {}

    // The data index the row shows, -1 while it waits in the pool.
    int index() const { return _index; }

private:
    friend class RecyclingScrollView;
    int _index = -1;
    float _x = 0.f;  // where the row's widgets stand now, relative to where the template laid them out
    float _y = 0.f;
};

// How cells are laid out: margins on both sides across the scroll direction, the number of cells across it
// and each cell's size along it. Scrolling runs down the canvas.
struct ScrollLayout {
    float marginStart = 0.f;
    float marginEnd = 0.f;
    int across = 1;
    float cellSize = 100.f;
};

// A scrolling view that makes only the rows it shows (plus `marginLines` lines beyond each edge) and reuses
// them as they scroll out and in. The view's own RectArea is the viewport; rows are copies of `rowTemplate`,
// whose widgets are laid out from the canvas origin (0, 0) as one cell, and are placed as children of the
// view's object in the order of their index. Which data a row shows is the owner's business: the view asks
// the row provider for the row of each index it needs, and the provider takes a row with TakeRow.
//
// The front-end turns the mouse into ScrollBy (wheel, scrollbar), Drag and EndDrag (drag and fling); after a
// fling the view glides to rest, and a view with `snapping` then settles with the nearest row at its start.
class RecyclingScrollView : public Behaviour {
public:
    using RowProvider = std::function<GameObject*(RecyclingScrollView& view, int index)>;
    using RowEvent = std::function<void(RecyclingScrollView& view, GameObject* row)>;

    GameObject* rowTemplate = nullptr;  // inactive; its copies are the rows
    int marginLines = 1;
    bool snapping = false;
    float decelerationRate = 0.135f;  // share of the glide's speed left after one second
    float snapSpeed = 12.f;           // how quickly a snap closes the distance (per second)

    // The nearest row to the snap point (the viewport's start) changed; snapping came to rest.
    RowEvent onSnapTargetChanged;
    RowEvent onSnapFinished;

    // Binds the provider with `count` rows (below 0 taken as 0) and lays the view out at its start.
    void Initialize(int count, RowProvider provider, ScrollLayout layout);
    bool initialized() const { return static_cast<bool>(_provider); }

    // A row to fill: one from the pool, else a new copy of the template.
    GameObject& TakeRow();
    void SetItemCount(int count, bool resetPosition);
    // Asks the provider again for every row shown.
    void RefreshShownItem();
    // Scrolls so that the line of `index` sits `offset` below the viewport's start (as far as the content
    // allows). An index outside the rows is ignored.
    void MovePanelToItemIndex(int index, float offset = 0.f);

    int itemCount() const { return _count; }
    const ScrollLayout& layout() const { return _layout; }
    Rect viewport() const;
    float scrollPosition() const { return _position; }
    float contentLength() const;
    float maxScroll() const;
    // Row objects made so far (shown and pooled).
    int rowsMade() const { return _made; }
    // The rows shown, in index order.
    std::vector<GameObject*> shownRows() const;
    GameObject* RowAt(int index) const;
    // The row index nearest to the snap point; -1 without rows.
    int nearestIndex() const;
    bool moving() const { return _velocity != 0.f || _snapTarget >= 0.f; }

    void ScrollTo(float position);
    void ScrollBy(float delta);
    // The pointer moved the content by `delta` (positive scrolls on towards the end).
    void Drag(float delta);
    // The pointer let go, moving at `velocity` canvas units per second: the content glides on.
    void EndDrag(float velocity);

    void Update() override;

private:
    struct Placed {
        int index;
        GameObject* row;
    };

    void Layout();
    void Release(size_t at);
    void Park(GameObject& row);
    void Place(ScrollRow& row, int index);
    void Order();
    void StopMoving();
    void Settle();
    void WatchSnapTarget();

    RowProvider _provider;
    ScrollLayout _layout;
    int _count = 0;
    float _position = 0.f;
    float _velocity = 0.f;
    float _snapTarget = -1.f;  // scroll position a snap is heading for, -1 when none
    int _lastNearest = -1;
    int _made = 0;
    std::vector<Placed> _shown;     // in index order
    std::vector<GameObject*> _pool;  // inactive rows waiting for reuse
    GameObject* _pending = nullptr;  // taken by the provider during its call
};

// A single-column list that settles on a row.
class RecyclingListView : public RecyclingScrollView {
public:
    RecyclingListView() { snapping = true; }
};

// A grid of a fixed number of cells across.
class RecyclingGridView : public RecyclingScrollView {};

}  // namespace platform
