#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"

// One permanent diamond upgrade and the level the player bought. Reached as DiamondShopTable::Data.
class DiamondShopTableData : public TableData<int> {
public:
    std::string name;      // "diamond_cafe", "diamond_souvenir" and "diamond_food" are looked up by name
    int32_t initcost = 0;  // diamond cost of the first level

    int32_t level = 0;  // the bought level

    static std::span<const TableColumn<DiamondShopTableData>> Columns();

    DiamondShopTableData() = default;
    // Copies the key and the columns; the copy starts unbought.
    DiamondShopTableData(const DiamondShopTableData& previousData);
    DiamondShopTableData& operator=(const DiamondShopTableData&) = delete;

    // Takes over the bought level restored from the save file.
    void SetData(const DiamondShopTableData& data);
    // Every field, the bought level included.
    std::shared_ptr<DiamondShopTableData> Clone() const;

    // The diamonds the next level costs, the upgrade's value (at the next level when asked), and the line
    // that describes it: rules of the economy, defined with its formulas (economy/DiamondUpgradeFormulas.cpp).
    int32_t GetUpgradeCost() const;
    float GetStat(bool nextlevel = false) const;
    std::string GetDesc(bool ismax) const;
};

class DiamondShopTable : public TableDataList<int, DiamondShopTableData> {
public:
    using Data = DiamondShopTableData;
};

using DiamondShopRows = DiamondShopTable::Dictionary;
