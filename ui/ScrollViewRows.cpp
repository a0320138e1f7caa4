/*
 * Fills one list row on request: checks the entry, takes a row and hands it the data.
 */
#include "ui/ScrollViewRows.h"

#include "platform/engine/GameObject.h"

namespace Velkor::UI::ScrollView {

platform::GameObject* ProvideRow(platform::RecyclingScrollView& view, int index,
                                 const std::vector<ScrollItemData>& items) {
    // Checked before TakeRow, so no row is taken for an entry that cannot be shown.
    if (index < 0 || static_cast<size_t>(index) >= items.size() || !items[static_cast<size_t>(index)]) return nullptr;
    platform::GameObject& row = view.TakeRow();
    auto* item = row.GetComponent<IScrollViewItem>();
    if (item == nullptr) return &row;  // a template without a row behaviour shows its widgets as they are
    // The flag stays with the row, so a reused one skips Init but still gets new data.
    auto* flag = row.GetComponent<platform::ScrollRow>();
    if (!flag->initialized) {
        flag->initialized = true;
        item->Init();
    }
    item->SetData(items[static_cast<size_t>(index)]);
    return &row;
}

}  // namespace Velkor::UI::ScrollView
