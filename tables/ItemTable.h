#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"
#include "tables/TableEnums.h"
#include "tables/ZooTable.h"

// An item kind. Loaded records are templates; an owned item is a copy made with the copy constructor and
// carries its own level, count and identity. Reached as ItemTable::Data.
class ItemTableData : public TableData<int> {
public:
    EItemType type = EItemType::None;
    std::string name;  // translation term of the name, also its image in the item art bundle
    std::string desc;
    std::string sprite;    // a second image in the item art bundle
    int32_t tablekey = 0;  // for Zoo items, the ZooTable key of the animal
    bool stack = false;    // getting it again raises the owned copy instead of adding one

    std::shared_ptr<ZooTable::Data> zooTable;  // a Zoo item's own copy of its animal's record
    int32_t key_id = 0;                        // in an owned copy, the key of its template
    int32_t level = 1;
    int32_t count = 1;
    std::string instanceid;  // in an owned copy, its key among the player's items
    int32_t happypoint = 0;
    int64_t fieldshopgettime = 0;  // last collection of a field shop (UTC milliseconds)

    static std::span<const TableColumn<ItemTableData>> Columns();

    ItemTableData() = default;
    // Makes an owned item from `previousData`: its key and columns, a new instanceid, key_id set to the key,
    // level and count 1, a Zoo item's own copy of its animal, and the current time as its last collection.
    ItemTableData(const ItemTableData& previousData);
    ItemTableData& operator=(const ItemTableData&) = delete;

    // A Zoo item takes its own copy of the ZooTable record its tablekey names; the zoo table is loaded before
    // the items so that it is there to look in.
    void Init() override;
    // Takes over the owned item's state restored from the save file.
    void SetData(const ItemTableData& data);
    // Every field as it is, sharing the same animal record; no new identity.
    std::shared_ptr<ItemTableData> Clone() const;

    // Income per minute of an owned animal, and the gold its next level costs: rules of the economy, so they
    // are defined with its formulas (economy/ItemFormulas.cpp), above the tables.
    double GetPerGold() const;
    double GetUpgradeCost() const;

private:
    struct ColumnsOnly {};
    ItemTableData(const ItemTableData& previousData, ColumnsOnly);
};

class ItemTable : public TableDataList<int, ItemTableData> {
public:
    using Data = ItemTableData;
};

using ItemRows = ItemTable::Dictionary;
