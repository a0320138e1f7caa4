#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"
#include "tables/TableEnums.h"

// One shop entry, a package or a diamond pack; also carries whether the player has it and any running sale.
// Reached as ShopTable::Data.
class ShopTableData : public TableData<int> {
public:
    EShopPayType paytype = EShopPayType::None;
    EShopTabType tabtype = EShopTabType::None;
    bool isshop = false;  // listed in the shop
    std::string name;     // "beginner_package" and "middle_package" are looked up by name
    std::string desc;
    std::string image;
    int32_t reward = 0;    // diamonds granted; 0 for a package
    int32_t limitkey = 0;  // the EPaymentType value of the package granted; 0 for none
    bool issale = false;   // may be offered as a timed sale

    int64_t endtime = 0;   // end of the running sale offer (UTC milliseconds), 0 when none
    bool buycash = false;  // the entry has been obtained

    static std::span<const TableColumn<ShopTableData>> Columns();

    ShopTableData() = default;
    // Copies the key and the columns; the copy starts with no sale and not obtained.
    ShopTableData(const ShopTableData& previousData);
    ShopTableData& operator=(const ShopTableData&) = delete;

    // Takes over the run-time fields restored from the save file.
    void SetData(const ShopTableData& data);
    // Every field, run-time ones included.
    std::shared_ptr<ShopTableData> Clone() const;
};

class ShopTable : public TableDataList<int, ShopTableData> {
public:
    using Data = ShopTableData;
};

using ShopRows = ShopTable::Dictionary;
