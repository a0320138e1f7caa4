#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"
#include "tables/TableEnums.h"

// One milestone of the milestone sequence and the player's progress on it. Reached as SequenceTable::Data.
class SequenceTableData : public TableData<int> {
public:
    std::string name;  // translation term of a text with one argument
    ESequenceType type = ESequenceType::None;
    int32_t needcount = 0;
    int32_t rewardcount = 0;  // diamonds given
    int32_t itemkey = 0;      // ItemTable key of the animal a GetAnimal milestone names

    int32_t count = 0;    // progress
    bool isDone = false;  // reward taken

    static std::span<const TableColumn<SequenceTableData>> Columns();

    SequenceTableData() = default;
    // Copies the key and the columns; the copy starts with no progress.
    SequenceTableData(const SequenceTableData& previousData);
    SequenceTableData& operator=(const SequenceTableData&) = delete;

    // Takes over the progress restored from the save file.
    void SetData(const SequenceTableData& data);
    // Every field, progress included.
    std::shared_ptr<SequenceTableData> Clone() const;

    // The goal is reached (the reward may have been taken already).
    bool IsComplete() const { return count >= needcount; }
};

class SequenceTable : public TableDataList<int, SequenceTableData> {
public:
    using Data = SequenceTableData;
};

using SequenceRows = SequenceTable::Dictionary;
