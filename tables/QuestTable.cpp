/*
 * Lists the quest's loadable columns and splits copying in two, so that content and player
 * progress can move separately. The copy constructor takes the key and the columns, SetData takes
 * only the progress, and Clone runs both to get a full copy.
 */
#include "tables/QuestTable.h"

#include <array>

std::span<const TableColumn<QuestTableData>> QuestTableData::Columns() {
    using Column = TableColumn<QuestTableData>;
    static constexpr std::array columns{
        Column::Of<&QuestTableData::name>("name"),           Column::Of<&QuestTableData::type>("type"),
        Column::Of<&QuestTableData::dailytype>("dailytype"), Column::Of<&QuestTableData::daily>("daily"),
        Column::Of<&QuestTableData::needcount>("needcount"), Column::Of<&QuestTableData::reward>("reward"),
        Column::Of<&QuestTableData::itemkey>("itemkey"),
    };
    return columns;
}

QuestTableData::QuestTableData(const QuestTableData& previousData)
    : TableData(previousData),
      name(previousData.name),
      type(previousData.type),
      dailytype(previousData.dailytype),
      daily(previousData.daily),
      needcount(previousData.needcount),
      reward(previousData.reward),
      itemkey(previousData.itemkey) {}

void QuestTableData::SetData(const QuestTableData& data) {
    count = data.count;
    IsGet = data.IsGet;
}

std::shared_ptr<QuestTableData> QuestTableData::Clone() const {
    auto copy = std::make_shared<QuestTableData>(*this);
    // The copy constructor leaves count at 0 and IsGet false; without this step a quest at 3 of 5
    // would clone as 0 of 5.
    copy->SetData(*this);
    return copy;
}
