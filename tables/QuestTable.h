#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "tables/TableColumn.h"
#include "tables/TableData.h"
#include "tables/TableDataList.h"
#include "tables/TableEnums.h"

// One quest and the player's progress on it. Reached as QuestTable::Data.
class QuestTableData : public TableData<int> {
public:
    std::string name;  // translation term of the title
    EQuestType type = EQuestType::None;
    EQuestDailyType dailytype = EQuestDailyType::None;
    bool daily = false;  // reset each day
    int32_t needcount = 0;
    int32_t reward = 0;   // diamonds given when the reward is taken
    int32_t itemkey = 0;  // ItemTable key of the animal an animal-upgrade quest names

    int32_t count = 0;   // progress
    bool IsGet = false;  // reward taken

    static std::span<const TableColumn<QuestTableData>> Columns();

    QuestTableData() = default;
    // Copies the key and the columns; the copy starts with no progress.
    QuestTableData(const QuestTableData& previousData);
    QuestTableData& operator=(const QuestTableData&) = delete;

    // Takes over the progress restored from the save file.
    void SetData(const QuestTableData& data);
    // Every field, progress included.
    std::shared_ptr<QuestTableData> Clone() const;

    // The goal is reached and the reward not yet taken.
    bool IsComplete() const { return count >= needcount && !IsGet; }
    // Progress as a fraction of the goal, not capped at 1. A goal of 0 is reached from the start: a full bar
    // rather than a division by zero.
    float GetProgress() const {
        if (needcount <= 0) return 1.f;
        return count == 0 ? 0.f : static_cast<float>(count) / static_cast<float>(needcount);
    }
    // Back to no progress, reward not taken (the daily reset).
    void Clear() {
        count = 0;
        IsGet = false;
    }
};

class QuestTable : public TableDataList<int, QuestTableData> {
public:
    using Data = QuestTableData;
};

using QuestRows = QuestTable::Dictionary;
