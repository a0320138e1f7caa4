/*
 * Ties the column names of the zoo table to the record's fields; the static array outlives the
 * call, so the returned span stays valid.
 */
#include "tables/ZooTable.h"

#include <array>

std::span<const TableColumn<ZooTableData>> ZooTableData::Columns() {
    using Column = TableColumn<ZooTableData>;
    static constexpr std::array columns{
        Column::Of<&ZooTableData::name>("name"),
        Column::Of<&ZooTableData::initcost>("initcost"),
        Column::Of<&ZooTableData::type>("type"),
    };
    return columns;
}

void ZooTableData::SetData(const ZooTableData&) {}

std::shared_ptr<ZooTableData> ZooTableData::Clone() const {
    return std::make_shared<ZooTableData>(*this);
}
