#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"
#include "tables/TableEnums.h"

// One animal kind and its enclosure. Reached as ZooTable::Data; it is declared first because a table
// class cannot name its own nested record in its base.
class ZooTableData : public TableData<int> {
public:
    std::string name;      // the animal's model in the animal art bundle
    int32_t initcost = 0;  // base cost and base income of the animal
    EZooType type = EZooType::None;

    static std::span<const TableColumn<ZooTableData>> Columns();

    ZooTableData() = default;
    ZooTableData(const ZooTableData& previousData) = default;
    ZooTableData& operator=(const ZooTableData&) = default;

    // A zoo record has no run-time fields to restore.
    void SetData(const ZooTableData& data);
    std::shared_ptr<ZooTableData> Clone() const;
};

class ZooTable : public TableDataList<int, ZooTableData> {
public:
    using Data = ZooTableData;
};

using ZooRows = ZooTable::Dictionary;
