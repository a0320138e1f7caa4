#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"

// One day of the seven-day attendance cycle, keyed by the day number. Reached as AttendTable::Data.
class AttendTableData : public TableData<int> {
public:
    int32_t itemkey = 0;  // ItemTable key of the item whose image the day shows
    int32_t count = 0;    // diamonds given for the day

    static std::span<const TableColumn<AttendTableData>> Columns();

    AttendTableData() = default;
    AttendTableData(const AttendTableData& previousData) = default;
    AttendTableData& operator=(const AttendTableData&) = default;

    // An attendance day has no run-time fields to restore.
    void SetData(const AttendTableData& data);
    std::shared_ptr<AttendTableData> Clone() const;
};

class AttendTable : public TableDataList<int, AttendTableData> {
public:
    using Data = AttendTableData;
};

using AttendRows = AttendTable::Dictionary;
