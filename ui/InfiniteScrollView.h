#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/RecyclingScrollView.h"
#include "ui/IScrollViewItem.h"

namespace Velkor::UI::ScrollView {

// A single-column list of data objects over the recycling list view on the same object; the view settles
// with a row at its start, and the owner may listen to which row that is.
class InfiniteScrollView : public platform::Behaviour {
public:
    using SnapHandler = std::function<void(platform::RecyclingScrollView& view, platform::GameObject* row)>;

    platform::RecyclingListView* _listview = nullptr;
    std::vector<ScrollItemData> _itemData;
    SnapHandler SnapTargetChangedEventHandler;
    SnapHandler SnapTargetFinishedEventHandler;

    // Binds the list view with `count` rows (a count below 0 is taken as 0).
    void Init(int count);
    void AddItemData(ScrollItemData data, bool reset);
    // Removes the first occurrence; an entry that is not in the list changes nothing but the row count is
    // still set again.
    void RemoveItemData(const ScrollItemData& data, bool reset);
    void ClearItemData();
    // Scrolls so that row `index` is at the start of the view; only a row that exists.
    void MoveToIndex(int index);

    int CurIndex() const;
    int MaxIndex() const;

private:
    void Changed(bool reset);
};

}  // namespace Velkor::UI::ScrollView
