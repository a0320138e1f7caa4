#pragma once

#include <vector>

#include "platform/ui/RecyclingScrollView.h"
#include "ui/IScrollViewItem.h"

namespace Velkor::UI::ScrollView {

// The row of `index` for a view over `items`: none outside the list or for an empty entry; otherwise a row
// from the view (new or reused) whose set-up runs the first time only, showing the entry.
platform::GameObject* ProvideRow(platform::RecyclingScrollView& view, int index,
                                 const std::vector<ScrollItemData>& items);

}  // namespace Velkor::UI::ScrollView
