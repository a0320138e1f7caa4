/*
 * Builds small game tables, gives the player distinctive progress and turns the resulting state
 * into text, so that tests can compare it before and after a save. The functions work on the
 * process-wide player and tables, so UseTables must have installed tables before Own or
 * PlayFarIntoTheGame looks records up in them. Describe reads the same state back as one text per
 * save key, which lets a test replace single entries to say what it expects.
 */
#include "tests/player/SaveWorld.h"

#include <sstream>

namespace {

// Makes new records on every call, so progress written into one set of tables stays out of the
// next. The key is set before `describe` runs, because the callbacks choose their values by it.
template <typename Data>
std::shared_ptr<platform::OrderedMap<int, std::shared_ptr<Data>>> Rows(
    const std::function<void(Data&)>& describe = {}) {
    auto rows = std::make_shared<platform::OrderedMap<int, std::shared_ptr<Data>>>();
    for (int key = 1; key <= 2; ++key) {
        auto record = std::make_shared<Data>();
        record->key = key;
        // The default argument is an empty std::function, and calling that would throw.
        if (describe) describe(*record);
        rows->insert(key, record);
    }
    return rows;
}

// Writes key, colon, fields and semicolon for each record in table order: an upgrade table whose
// record 1 has level 4 starts with "1:4;".
template <typename Rows, typename Print>
std::string DescribeRows(const std::shared_ptr<Rows>& rows, Print print) {
    // A table that is not loaded gets a text of its own, as an empty string already stands for a
    // loaded table without rows.
    if (!rows) return "not loaded";
    std::ostringstream text;
    for (const auto& [key, record] : *rows) {
        text << key << ':';
        print(text, *record);
        text << ';';
    }
    return text.str();
}

}  // namespace

SaveWorld::Tables SaveWorld::MakeTables() {
    Tables tables;
    tables.items = Rows<ItemTable::Data>([](ItemTable::Data& item) {
        item.type = item.key == 1 ? EItemType::FieldShop : EItemType::Goods;
        item.name = item.key == 1 ? "item_cafe" : "item_gold";
    });
    tables.quests = Rows<QuestTable::Data>();
    tables.shop =
        Rows<ShopTable::Data>([](ShopTable::Data& entry) { entry.limitkey = entry.key == 1 ? 5 : 0; });
    tables.upgrades = Rows<DiamondShopTable::Data>();
    tables.milestones = Rows<SequenceTable::Data>();
    return tables;
}

// Shares the tables instead of copying them: a later change to a record shows through the returned
// pointers too.
SaveWorld::Tables SaveWorld::Held() {
    auto& held = TablesHeld();
    return {held.ItemTable, held.QuestTable, held.ShopTable, held.DiamondShopTable, held.SequenceTable};
}

// Swaps the pointers only. A null member stands for a table that is not loaded.
void SaveWorld::UseTables(const Tables& tables) {
    auto& held = TablesHeld();
    held.ItemTable = tables.items;
    held.QuestTable = tables.quests;
    held.ShopTable = tables.shop;
    held.DiamondShopTable = tables.upgrades;
    held.SequenceTable = tables.milestones;
}

std::shared_ptr<ItemTable::Data> SaveWorld::Own(int32_t key, int32_t level) {
    // Copies the template, so the level and later progress of the owned item do not reach the
    // table. A key the table lacks throws in at().
    auto item = std::make_shared<ItemTable::Data>(*TablesHeld().ItemTable->at(key));
    item->level = level;
    Player().useritems.insert(item->instanceid, item);
    return item;
}

// Needs all five tables loaded, and saves nothing itself. Calling it twice in one test would add
// three more items, since each Own makes a new one.
void SaveWorld::PlayFarIntoTheGame() {
    User& user = Player();
    user.name.SetValue("Mina");
    user.gold.SetValue(123456.75);
    user.diamond.SetValue(321);
    Own(1, 7)->happypoint = 40;
    Own(2, 3)->count = 12;
    // A second copy of item 1 with other values, so a mix-up between two copies of one kind
    // changes the text from Describe.
    Own(1, 2)->fieldshopgettime = 1'700'000'123'456;
    user.billingkeypairs.Set(2, 5);
    user.billingkeypairs.Set(4, 2);
    user.visitorsizelevel.SetValue(9);
    user.visitorfrequencysizelevel.SetValue(11);
    // The times in this function differ in their last digits, so one restored into the wrong field
    // shows up.
    user.offlinetime.SetValue(1'700'000'000'001);
    user.attendday.SetValue(3);
    user.attendcount.SetValue(17);
    user.attendtime.SetValue(1'700'000'000'002);
    user.doublegoldcount.SetValue(2);
    user.doublegoldtime.SetValue(1'700'000'000'003);
    user.doublegoldgetreward.SetValue(true);
    user.adbillingtime.SetValue(1'700'000'000'004);
    user.roulettecount.SetValue(1);
    user.roulettespin.SetValue(23);
    user.connectionsec.SetValue(3600);
    auto& tables = TablesHeld();
    tables.QuestTable->at(2)->count = 6;
    tables.QuestTable->at(2)->IsGet = true;
    tables.ShopTable->at(1)->buycash = true;
    tables.ShopTable->at(2)->endtime = 1'700'000'000'005;
    tables.DiamondShopTable->at(1)->level = 4;
    tables.SequenceTable->at(1)->count = 8;
    tables.SequenceTable->at(1)->isDone = true;
}

std::map<std::string, std::string> SaveWorld::Describe() {
    const User& user = Player();
    const auto& tables = TablesHeld();
    // By instance id: an item that was set aside comes back after the others, and the order of owned items
    // has tests of its own.
    std::map<std::string, std::string> byInstance;
    for (const auto& [key, item] : user.useritems) {
        std::ostringstream text;
        // The instance id is printed although it is also the map key, which exposes an item filed
        // under another id. The item's type is not part of the text and needs a check of its own.
        text << item->instanceid << ',' << item->key_id << ',' << item->name << ',' << item->level << ','
             << item->count << ',' << item->happypoint << ',' << item->fieldshopgettime;
        byInstance.emplace(key, text.str());
    }
    std::ostringstream items;
    for (const auto& [key, text] : byInstance) items << key << '=' << text << ';';
    std::ostringstream lanes;
    for (const auto& [lane, level] : user.billingkeypairs) lanes << lane << ':' << level << ';';
    std::ostringstream gold;
    // 17 significant digits tell any two doubles apart. With the default of 6, 123456.75 would
    // print as 123457 and a lost fraction would go unnoticed.
    gold.precision(17);
    gold << user.gold.Value();
    // The names must match the save file's keys, so a newly saved key needs an entry here before a
    // round-trip test can look it up.
    return {
        {"name", user.name.Value()},
        {"gold", gold.str()},
        {"diamond", std::to_string(user.diamond.Value())},
        {"items", items.str()},
        {"billing", lanes.str()},
        {"visitorsize", std::to_string(user.visitorsizelevel.Value())},
        {"visitorfrequency", std::to_string(user.visitorfrequencysizelevel.Value())},
        {"offlinetime", std::to_string(user.offlinetime.Value())},
        {"attendday", std::to_string(user.attendday.Value())},
        {"attendtime", std::to_string(user.attendtime.Value())},
        {"attendcount", std::to_string(user.attendcount.Value())},
        {"roulettecount", std::to_string(user.roulettecount.Value())},
        {"roulettespin", std::to_string(user.roulettespin.Value())},
        {"adbillingtime", std::to_string(user.adbillingtime.Value())},
        {"connectionsec", std::to_string(user.connectionsec.Value())},
        {"doublegoldcount", std::to_string(user.doublegoldcount.Value())},
        {"doublegoldtime", std::to_string(user.doublegoldtime.Value())},
        {"doublegoldgetreward", user.doublegoldgetreward.Value() ? "true" : "false"},
        {"diamondupgrade",
         DescribeRows(tables.DiamondShopTable,
                      [](std::ostream& out, const auto& upgrade) { out << upgrade.level; })},
        {"quest", DescribeRows(tables.QuestTable,
                               [](std::ostream& out, const auto& quest) {
                                   // A true flag prints as 1, so quest 2 reads "2:6,1;" after
                                   // PlayFarIntoTheGame.
                                   out << quest.count << ',' << quest.IsGet;
                               })},
        {"shop", DescribeRows(tables.ShopTable,
                              [](std::ostream& out, const auto& entry) {
                                  out << entry.endtime << ',' << entry.buycash;
                              })},
        {"sequence", DescribeRows(tables.SequenceTable,
                                  [](std::ostream& out, const auto& milestone) {
                                      out << milestone.count << ',' << milestone.isDone;
                                  })},
    };
}
