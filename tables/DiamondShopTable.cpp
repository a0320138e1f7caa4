/*
 * Binds the upgrade's columns to header names and splits copying in two: the copy constructor
 * takes the key and columns, SetData only the bought level.
 */
#include "tables/DiamondShopTable.h"

#include <array>

std::span<const TableColumn<DiamondShopTableData>> DiamondShopTableData::Columns() {
    using Column = TableColumn<DiamondShopTableData>;
    static constexpr std::array columns{
        Column::Of<&DiamondShopTableData::name>("name"),
        Column::Of<&DiamondShopTableData::initcost>("initcost"),
    };
    return columns;
}

DiamondShopTableData::DiamondShopTableData(const DiamondShopTableData& previousData)
    : TableData(previousData), name(previousData.name), initcost(previousData.initcost) {}

void DiamondShopTableData::SetData(const DiamondShopTableData& data) {
    level = data.level;
}

std::shared_ptr<DiamondShopTableData> DiamondShopTableData::Clone() const {
    auto copy = std::make_shared<DiamondShopTableData>(*this);
    // The copy constructor leaves level at 0, so without this call a record at level 3 would clone
    // as unbought.
    copy->SetData(*this);
    return copy;
}
