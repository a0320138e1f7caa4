/*
 * Names the milestone's loadable columns and keeps its content apart from its progress when
 * records are copied. Clone needs both halves: the copy constructor for the key and columns, then
 * SetData for the progress.
 */
#include "tables/SequenceTable.h"

#include <array>

std::span<const TableColumn<SequenceTableData>> SequenceTableData::Columns() {
    using Column = TableColumn<SequenceTableData>;
    // Static storage keeps the array alive after the call, so the returned span stays valid.
    static constexpr std::array columns{
        Column::Of<&SequenceTableData::name>("name"),
        Column::Of<&SequenceTableData::type>("type"),
        Column::Of<&SequenceTableData::needcount>("needcount"),
        Column::Of<&SequenceTableData::rewardcount>("rewardcount"),
        Column::Of<&SequenceTableData::itemkey>("itemkey"),
    };
    return columns;
}

SequenceTableData::SequenceTableData(const SequenceTableData& previousData)
    : TableData(previousData),
      name(previousData.name),
      type(previousData.type),
      needcount(previousData.needcount),
      rewardcount(previousData.rewardcount),
      itemkey(previousData.itemkey) {}

void SequenceTableData::SetData(const SequenceTableData& data) {
    // The columns stay untouched, so restored progress never overwrites the goal or reward loaded
    // from content.
    count = data.count;
    isDone = data.isDone;
}

std::shared_ptr<SequenceTableData> SequenceTableData::Clone() const {
    auto copy = std::make_shared<SequenceTableData>(*this);
    copy->SetData(*this);
    return copy;
}
