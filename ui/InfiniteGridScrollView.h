#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/ui/RecyclingScrollView.h"
#include "ui/IScrollViewItem.h"

namespace Velkor::UI::ScrollView {

// A grid of data objects with a fixed number of cells across, over the recycling grid view on the same
// object. Changing the list keeps the scroll position.
class InfiniteGridScrollView : public platform::Behaviour {
public:
    static constexpr float kSideMargin = 10.f;
    // Rows the grid starts with before its list first changes; indices beyond the data show nothing.
    static constexpr int kInitialCount = 10;

    platform::ScrollLayout param;
    platform::RecyclingGridView* _listview = nullptr;
    std::vector<ScrollItemData> _itemData;

    // `itemsize`: a cell's size along the scroll direction; `colOrRowCount`: cells across it.
    void Init(int itemsize, int colOrRowCount);
    void AddItemData(ScrollItemData data);
    void RemoveItemData(const ScrollItemData& data);
    void ClearItemData();

private:
    void Changed();
};

}  // namespace Velkor::UI::ScrollView
