#include "tables/TableManager.h"

#include <utility>

struct TableManager::Tables {
    std::shared_ptr<ZooRows> zoo;
    std::shared_ptr<AttendRows> attend;
    std::shared_ptr<ShopRows> shop;
    std::shared_ptr<DiamondShopRows> diamondShop;
    std::shared_ptr<QuestRows> quest;
    std::shared_ptr<SequenceRows> sequence;
    std::shared_ptr<ItemRows> item;
};

void TableManager::Init(std::function<void()> complete) {
    // Each table is put in place as it loads, since the item records look up the zoo table loaded before
    // them; a content error puts back the tables held before, so a failed load changes nothing.
    Tables previous = Held();
    try {
        LoadAll();
    } catch (...) {
        Hold(std::move(previous));
        throw;
    }
    if (complete) complete();
}

void TableManager::LoadAll() {
    ZooTable = ::ZooTable().LoadCSV(kZooTablePath);
    AttendTable = ::AttendTable().LoadCSV(kAttendTablePath);
    ShopTable = ::ShopTable().LoadCSV(kShopTablePath);
    DiamondShopTable = ::DiamondShopTable().LoadCSV(kDiamondShopTablePath);
    QuestTable = ::QuestTable().LoadCSV(kQuestTablePath);
    SequenceTable = ::SequenceTable().LoadCSV(kSequenceTablePath);
    ItemTable = ::ItemTable().LoadCSV(kItemTablePath);
}

TableManager::Tables TableManager::Held() const {
    return {ZooTable, AttendTable, ShopTable, DiamondShopTable, QuestTable, SequenceTable, ItemTable};
}

void TableManager::Hold(Tables tables) {
    ZooTable = std::move(tables.zoo);
    AttendTable = std::move(tables.attend);
    ShopTable = std::move(tables.shop);
    DiamondShopTable = std::move(tables.diamondShop);
    QuestTable = std::move(tables.quest);
    SequenceTable = std::move(tables.sequence);
    ItemTable = std::move(tables.item);
}
