/*
 * Keeps a list of data objects and passes its length to a recycling list view, which asks back for
 * rows by index. Init has to bind the view first: items added earlier are stored, but the view
 * starts with the count given to Init and takes the list's length only at the next change.
 */
#include "ui/InfiniteScrollView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectArea.h"
#include "ui/ScrollViewRows.h"

namespace Velkor::UI::ScrollView {

// A list row is as tall as its template.
void InfiniteScrollView::Init(int count) {
    _listview = gameObject().GetComponent<platform::RecyclingListView>();
    if (_listview == nullptr) return;
    platform::ScrollLayout layout;
    // Without a template, or a RectArea on it, the layout keeps its default cell size.
    if (_listview->rowTemplate != nullptr)
        if (const auto* area = _listview->rowTemplate->GetComponent<platform::RectArea>()) layout.cellSize = area->rect.height;
    _listview->Initialize(
        std::max(0, count),
        [this](platform::RecyclingScrollView& view, int index) { return ProvideRow(view, index, _itemData); }, layout);
    // The handler is looked up at each event, so the owner may set or replace it after Init.
    _listview->onSnapTargetChanged = [this](platform::RecyclingScrollView& view, platform::GameObject* row) {
        if (SnapTargetChangedEventHandler) SnapTargetChangedEventHandler(view, row);
    };
    _listview->onSnapFinished = [this](platform::RecyclingScrollView& view, platform::GameObject* row) {
        if (SnapTargetFinishedEventHandler) SnapTargetFinishedEventHandler(view, row);
    };
}

void InfiniteScrollView::AddItemData(ScrollItemData data, bool reset) {
    _itemData.push_back(std::move(data));
    Changed(reset);
}

void InfiniteScrollView::RemoveItemData(const ScrollItemData& data, bool reset) {
    const auto found = std::find(_itemData.begin(), _itemData.end(), data);
    if (found != _itemData.end()) _itemData.erase(found);
    Changed(reset);
}

void InfiniteScrollView::ClearItemData() {
    _itemData.clear();
    if (_listview != nullptr && _listview->initialized()) _listview->SetItemCount(0, true);
}

void InfiniteScrollView::MoveToIndex(int index) {
    // The limit is the view's row count, not the list's length. Without a bound view or with no
    // rows, each index is refused.
    if (_listview == nullptr || index < 0 || index >= MaxIndex()) return;
    _listview->MovePanelToItemIndex(index, 0.f);
}

// A negative nearest index is reported as 0, so 0 can mean the first row or none at all.
int InfiniteScrollView::CurIndex() const { return _listview != nullptr ? std::max(0, _listview->nearestIndex()) : 0; }

int InfiniteScrollView::MaxIndex() const { return _listview != nullptr ? _listview->itemCount() : 0; }

void InfiniteScrollView::Changed(bool reset) {
    if (_listview == nullptr || !_listview->initialized()) return;
    _listview->SetItemCount(static_cast<int>(_itemData.size()), reset);
    // A new count alone does not say that entries moved: after removing index 0, the row at 0 must
    // show what was at 1.
    _listview->RefreshShownItem();
}

}  // namespace Velkor::UI::ScrollView
