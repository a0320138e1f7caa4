#include "economy/ParkPurchases.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"
#include "economy/PlayerNotices.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

namespace {

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}

GameDocument& Document() {
    return Singleton<GameDocument>::Instance();
}

int32_t LaneLevel(int32_t lane) {
    const int32_t* level = Player().billingkeypairs.Find(lane);
    return level != nullptr ? *level : 0;
}

ParkPurchases::LaneHook& LaneHookSlot() {
    static ParkPurchases::LaneHook hook;
    return hook;
}

}  // namespace

std::shared_ptr<ItemTable::Data> ParkPurchases::OwnedAnimal(int32_t itemKey) {
    for (const auto& [instanceid, item] : Player().useritems)
        if (item->type == EItemType::Zoo && item->key == itemKey) return item;
    return nullptr;
}

std::shared_ptr<ItemTable::Data> ParkPurchases::AnimalRecord(int32_t itemKey) {
    const auto& items = Singleton<TableManager>::Instance().ItemTable;
    if (!items) return nullptr;
    const auto* found = items->find(itemKey);
    if (found == nullptr || (*found)->type != EItemType::Zoo) return nullptr;
    return *found;
}

std::shared_ptr<DiamondShopTable::Data> ParkPurchases::Upgrade(int32_t key) {
    const auto& upgrades = Singleton<TableManager>::Instance().DiamondShopTable;
    const auto* found = upgrades ? upgrades->find(key) : nullptr;
    return found != nullptr ? *found : nullptr;
}

int32_t ParkPurchases::MaxBusFrequencyLevel() {
    return Player().visitorfrequencyinitvalue - 1;
}

void ParkPurchases::SetLaneHook(LaneHook hook) { LaneHookSlot() = std::move(hook); }

std::vector<Purchase> ParkPurchases::Offered() {
    std::vector<Purchase> offered;
    if (const auto& items = Singleton<TableManager>::Instance().ItemTable) {
        for (const auto& [key, item] : *items)
            if (item->type == EItemType::Zoo) offered.push_back({Purchase::Kind::Animal, key});
    }
    for (const auto& [lane, level] : Player().billingkeypairs) offered.push_back({Purchase::Kind::Lane, lane});
    offered.push_back({Purchase::Kind::BusSize, 0});
    offered.push_back({Purchase::Kind::BusFrequency, 0});
    std::erase_if(offered, [](const Purchase& purchase) { return !Available(purchase); });
    return offered;
}

int32_t ParkPurchases::Level(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            const auto owned = OwnedAnimal(purchase.target);
            return owned ? owned->level : 0;
        }
        case Purchase::Kind::Lane:
            return LaneLevel(purchase.target);
        case Purchase::Kind::BusSize:
            return Player().visitorsizelevel.Value();
        case Purchase::Kind::BusFrequency:
            return Player().visitorfrequencysizelevel.Value();
        case Purchase::Kind::DiamondUpgrade: {
            const auto upgrade = Upgrade(purchase.target);
            return upgrade ? upgrade->level : 0;
        }
    }
    return 0;
}

EGoodsType ParkPurchases::Currency(const Purchase& purchase) {
    return purchase.kind == Purchase::Kind::DiamondUpgrade ? EGoodsType::Diamond : EGoodsType::Gold;
}

bool ParkPurchases::Available(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            // The level is a 32-bit number: one past its top would wrap round to a negative price.
            const auto owned = OwnedAnimal(purchase.target);
            return AnimalRecord(purchase.target) != nullptr &&
                   (!owned || owned->level < std::numeric_limits<int32_t>::max());
        }
        case Purchase::Kind::Lane:
            // A lane of the park that a saved lane map lacks counts as closed and can be opened.
            return purchase.target >= 1 &&
                   (Player().billingkeypairs.Find(purchase.target) != nullptr ||
                    static_cast<std::size_t>(purchase.target) <= Document().billingPointList.Count());
        case Purchase::Kind::BusSize:
            return Player().visitorsizelevel.Value() < kMaxBusSizeLevel;
        case Purchase::Kind::BusFrequency:
            return Player().visitorfrequencysizelevel.Value() < MaxBusFrequencyLevel();
        case Purchase::Kind::DiamondUpgrade: {
            const auto upgrade = Upgrade(purchase.target);
            return upgrade && upgrade->level < kMaxDiamondUpgradeLevel;
        }
    }
    return false;
}

double ParkPurchases::Price(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            const auto owned = OwnedAnimal(purchase.target);
            const auto item = owned ? owned : AnimalRecord(purchase.target);
            return item ? ItemFormulas::GetUpgradeCost(*item) : 0.0;
        }
        case Purchase::Kind::Lane:
            return GameDocument::GetCashierCost(purchase.target, LaneLevel(purchase.target));
        case Purchase::Kind::BusSize:
            return GameDocument::BusArrivedSizeCost(Player().visitorsizelevel.Value());
        case Purchase::Kind::BusFrequency:
            return GameDocument::BusFrequencyCost(Player().visitorfrequencysizelevel.Value());
        case Purchase::Kind::DiamondUpgrade: {
            const auto upgrade = Upgrade(purchase.target);
            return upgrade ? upgrade->GetUpgradeCost() : 0.0;
        }
    }
    return 0.0;
}

void ParkPurchases::Apply(const Purchase& purchase) {
    User& user = Player();
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            const auto record = AnimalRecord(purchase.target);
            if (!record) return;
            // An owned stackable animal bought again goes up a level, as the item grant does, without saving
            // the items here: Buy saves them, a report raising an animal a thousand times need not.
            if (const auto owned = OwnedAnimal(purchase.target); owned && record->stack) {
                owned->level += 1;
                return;
            }
            Document().PaymentItem(*record);
            return;
        }
        case Purchase::Kind::Lane:
            user.billingkeypairs.Set(purchase.target, LaneLevel(purchase.target) + 1);
            return;
        case Purchase::Kind::BusSize:
            user.visitorsizelevel.SetValue(user.visitorsizelevel.Value() + 1);
            return;
        case Purchase::Kind::BusFrequency:
            user.visitorfrequencysizelevel.SetValue(user.visitorfrequencysizelevel.Value() + 1);
            return;
        case Purchase::Kind::DiamondUpgrade:
            if (const auto upgrade = Upgrade(purchase.target)) upgrade->level += 1;
            return;
    }
}

void ParkPurchases::Save(const Purchase& purchase) {
    auto& saves = Singleton<SaveLoadController>::Instance();
    switch (purchase.kind) {
        case Purchase::Kind::Animal:
            return saves.SavePlayer(ESaveType::Items);
        case Purchase::Kind::Lane:
            return saves.SavePlayer(ESaveType::Billing);
        case Purchase::Kind::BusSize:
        case Purchase::Kind::BusFrequency:
            return saves.SavePlayer(ESaveType::Visitor);
        case Purchase::Kind::DiamondUpgrade:
            return saves.SavePlayer(ESaveType::DiamondUpgrade);
    }
}

// The quests, milestones, tutorial steps and analytics events the purchased levels count.
void ParkPurchases::SetOff(const Purchase& purchase, bool firstLevel, int32_t levels) {
    GameDocument& document = Document();
    switch (purchase.kind) {
        case Purchase::Kind::Animal:
            if (firstLevel) {
                document.SetQuest(EQuestType::IncomeAnimal, 1);
                document.SetSequence(ESequenceType::GetAnimal, purchase.target);
                document.NextTutorial("step02");
                if (const auto record = AnimalRecord(purchase.target)) document.LogEvent("animal_" + record->name);
            }
            if (const int32_t raised = firstLevel ? levels - 1 : levels; raised > 0)
                document.SetQuest(EQuestType::UpgradeAnimal, purchase.target, EQuestDailyType::None, raised);
            document.SetQuest(EQuestType::Daily, levels, EQuestDailyType::Upgrade);
            return;
        case Purchase::Kind::Lane:
            document.NextTutorial("step05");
            document.SetSequence(ESequenceType::Billing, 0, levels);
            document.SetQuest(EQuestType::Billing, levels);
            return;
        case Purchase::Kind::BusSize:
            document.SetSequence(ESequenceType::BusUpgrade, 0, levels);
            document.NextTutorial("step08");
            return;
        case Purchase::Kind::BusFrequency:
        case Purchase::Kind::DiamondUpgrade:
            return;
    }
}

bool ParkPurchases::Buy(const Purchase& purchase, const std::function<void()>& complete) {
    return Buy(purchase, 1, complete);
}

bool ParkPurchases::Buy(const Purchase& purchase, int64_t levels, const std::function<void()>& complete) {
    if (levels <= 0 || levels > LevelsLeft(purchase)) return false;
    const double price = Price(purchase, levels);
    if (!std::isfinite(price)) return false;
    const EGoodsType currency = Currency(purchase);
    // The upgrades' shortage box names no sum: the diamond shop beside it tells what diamonds cost.
    if (currency == EGoodsType::Diamond && Player().diamond.Value() < price) {
        PlayerNotices::ShowMessage(ExtensionMethods::GetTranslateText("goods_shortage_msg"));
        return false;
    }
    bool bought = false;
    const bool firstLevel = Level(purchase) == 0;
    Document().ChangeGoods(currency, -price, false, [&] {
        bought = true;
        ApplyLevels(purchase, levels);
        Save(purchase);
        if (purchase.kind == Purchase::Kind::Lane && LaneHookSlot()) LaneHookSlot()(purchase.target, firstLevel);
        if (complete) complete();
        SetOff(purchase, firstLevel, static_cast<int32_t>(levels));
    });
    return bought;
}

std::string ParkPurchases::Describe(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            const auto record = AnimalRecord(purchase.target);
            return record ? record->name : "animal " + std::to_string(purchase.target);
        }
        case Purchase::Kind::Lane:
            return "lane " + std::to_string(purchase.target);
        case Purchase::Kind::BusSize:
            return "bus size";
        case Purchase::Kind::BusFrequency:
            return "bus frequency";
        case Purchase::Kind::DiamondUpgrade: {
            const auto upgrade = Upgrade(purchase.target);
            return upgrade ? upgrade->name : "upgrade " + std::to_string(purchase.target);
        }
    }
    return {};
}
