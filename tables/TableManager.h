#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "tables/AttendTable.h"
#include "tables/DiamondShopTable.h"
#include "tables/ItemTable.h"
#include "tables/QuestTable.h"
#include "tables/SequenceTable.h"
#include "tables/ShopTable.h"
#include "holders/Singleton.h"
#include "tables/ZooTable.h"

// Holds the seven content tables, each a dictionary from key to record in row order. Reached as
// Singleton<TableManager>::Instance(). A table is nothing until Init has loaded it, and stays nothing when
// its resource is missing or empty.
class TableManager {
    friend class Singleton<TableManager>;

public:
    static constexpr std::string_view kZooTablePath = "CSV/zootable";
    static constexpr std::string_view kAttendTablePath = "CSV/attendtable";
    static constexpr std::string_view kShopTablePath = "CSV/shoptable";
    static constexpr std::string_view kDiamondShopTablePath = "CSV/diamondshoptable";
    static constexpr std::string_view kQuestTablePath = "CSV/questtable";
    static constexpr std::string_view kSequenceTablePath = "CSV/sequencetable";
    static constexpr std::string_view kItemTablePath = "CSV/itemtable";
    // The order Init loads them in: items last, because an animal item's Init looks up the zoo table.
    static constexpr std::array kLoadOrder{kZooTablePath,         kAttendTablePath, kShopTablePath,
                                           kDiamondShopTablePath, kQuestTablePath,  kSequenceTablePath,
                                           kItemTablePath};

    std::shared_ptr<ZooRows> ZooTable;
    std::shared_ptr<AttendRows> AttendTable;
    std::shared_ptr<ShopRows> ShopTable;
    std::shared_ptr<DiamondShopRows> DiamondShopTable;
    std::shared_ptr<QuestRows> QuestTable;
    std::shared_ptr<SequenceRows> SequenceTable;
    std::shared_ptr<ItemRows> ItemTable;

    // Loads the seven tables and then calls `complete`, before returning. A content error passes out as
    // TableLoadError, `complete` is not called and the tables held before stay as they were.
    void Init(std::function<void()> complete);

    TableManager(const TableManager&) = delete;
    TableManager& operator=(const TableManager&) = delete;

protected:
    TableManager() = default;

private:
    struct Tables;
    Tables Held() const;
    void Hold(Tables tables);
    void LoadAll();
};
