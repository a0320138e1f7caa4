/*
 * Binds the attendance record's two own columns to their header names; MTCsvParse appends the
 * inherited key column itself.
 */
#include "tables/AttendTable.h"

#include <array>

std::span<const TableColumn<AttendTableData>> AttendTableData::Columns() {
    using Column = TableColumn<AttendTableData>;
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array columns{
        Column::Of<&AttendTableData::itemkey>("itemkey"),
        Column::Of<&AttendTableData::count>("count"),
    };
    return columns;
}

void AttendTableData::SetData(const AttendTableData&) {}

std::shared_ptr<AttendTableData> AttendTableData::Clone() const {
    return std::make_shared<AttendTableData>(*this);
}
