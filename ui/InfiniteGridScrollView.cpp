#include "ui/InfiniteGridScrollView.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "ui/ScrollViewRows.h"

namespace Velkor::UI::ScrollView {

void InfiniteGridScrollView::Init(int itemsize, int colOrRowCount) {
    _listview = gameObject().GetComponent<platform::RecyclingGridView>();
    if (_listview == nullptr) return;
    param.marginStart = kSideMargin;
    param.marginEnd = kSideMargin;
    param.across = colOrRowCount;
    param.cellSize = static_cast<float>(itemsize);
    _listview->Initialize(
        kInitialCount,
        [this](platform::RecyclingScrollView& view, int index) { return ProvideRow(view, index, _itemData); }, param);
}

void InfiniteGridScrollView::AddItemData(ScrollItemData data) {
    _itemData.push_back(std::move(data));
    Changed();
}

void InfiniteGridScrollView::RemoveItemData(const ScrollItemData& data) {
    const auto found = std::find(_itemData.begin(), _itemData.end(), data);
    const bool removed = found != _itemData.end();
    if (removed) _itemData.erase(found);
    Changed();
    // The entries after the removed one moved up an index: the rows shown are filled again, so none keeps
    // showing the entry that was at its index before.
    if (removed && _listview != nullptr && _listview->initialized()) _listview->RefreshShownItem();
}

void InfiniteGridScrollView::ClearItemData() {
    _itemData.clear();
    if (_listview != nullptr && _listview->initialized()) _listview->SetItemCount(0, true);
}

void InfiniteGridScrollView::Changed() {
    if (_listview != nullptr && _listview->initialized())
        _listview->SetItemCount(static_cast<int>(_itemData.size()), false);
}

}  // namespace Velkor::UI::ScrollView
