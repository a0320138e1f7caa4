/*
 * Holds the rules for buying animals, lanes and bus upgrades, with a switch on the purchase kind
 * for each question. Levels live in the player's record, which these functions read afresh on each
 * call, so an answer holds until the next change. Buy is the full path: it tests Available, takes
 * the Price, and lets the gold change run a callback that calls Apply and saves the group that
 * changed. Apply on its own neither charges nor tests availability, so its caller must do both
 * where they matter.
 */
#include "simulation/ParkPurchases.h"

#include <limits>

#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "simulation/BillingPointController.h"
#include "tables/TableManager.h"

namespace {

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}

// A lane missing from the map reads as level 0, the same as a closed one; pricing, raising and
// opening all build on that.
int32_t LaneLevel(int32_t lane) {
    const int32_t* level = Player().billingkeypairs.Find(lane);
    return level != nullptr ? *level : 0;
}

}  // namespace

// Returns the player's own instance, shared rather than copied, so raising its level in Apply
// changes the record itself. Null means not owned.
std::shared_ptr<ItemTable::Data> ParkPurchases::OwnedAnimal(int32_t itemKey) {
    for (const auto& [instanceid, item] : Player().useritems)
        if (item->type == EItemType::Zoo && item->key == itemKey) return item;
    return nullptr;
}

// Gives the table's entry, not the player's. It is null when the table isn't loaded, the key is
// unknown or the item isn't an animal.
std::shared_ptr<ItemTable::Data> ParkPurchases::AnimalRecord(int32_t itemKey) {
    const auto& items = Singleton<TableManager>::Instance().ItemTable;
    if (!items) return nullptr;
    const auto* found = items->find(itemKey);
    if (found == nullptr || (*found)->type != EItemType::Zoo) return nullptr;
    return *found;
}

// The wait between buses is the initial value minus the level: from 10, level 9 leaves 1 second,
// so level 8 can still be raised and level 9 can't.
int32_t ParkPurchases::MaxBusFrequencyLevel() {
    return Player().visitorfrequencyinitvalue - 1;
}

std::vector<Purchase> ParkPurchases::Offered() {
    std::vector<Purchase> offered;
    if (const auto& items = Singleton<TableManager>::Instance().ItemTable) {
        for (const auto& [key, item] : *items)
            if (item->type == EItemType::Zoo) offered.push_back({Purchase::Kind::Animal, key});
    }
    for (const auto& [lane, level] : Player().billingkeypairs) offered.push_back({Purchase::Kind::Lane, lane});
    offered.push_back({Purchase::Kind::BusSize, 0});
    offered.push_back({Purchase::Kind::BusFrequency, 0});
    // Filtering comes last and keeps the order of what remains.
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
    }
    return 0;
}

bool ParkPurchases::Available(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            // The level is a 32-bit number: one past its top would wrap round to a negative price.
            const auto owned = OwnedAnimal(purchase.target);
            // An animal not yet owned has no level to overflow, so its table record is enough.
            return AnimalRecord(purchase.target) != nullptr &&
                   (!owned || owned->level < std::numeric_limits<int32_t>::max());
        }
        case Purchase::Kind::Lane:
            // A lane of the park that a saved lane map lacks counts as closed and can be opened.
            return purchase.target >= 1 &&
                   (Player().billingkeypairs.Find(purchase.target) != nullptr ||
                    static_cast<std::size_t>(purchase.target) <= Singleton<GameDocument>::Instance().billingPointList.Count());
        case Purchase::Kind::BusSize:
            return Player().visitorsizelevel.Value() < kMaxBusSizeLevel;
        case Purchase::Kind::BusFrequency:
            return Player().visitorfrequencysizelevel.Value() < MaxBusFrequencyLevel();
    }
    return false;
}

double ParkPurchases::Price(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            const auto owned = OwnedAnimal(purchase.target);
            // The owned instance carries the level reached so far; the table record stands in for
            // a first purchase. With neither, the price is 0, which doesn't mean free: ask
            // Available first.
            const auto item = owned ? owned : AnimalRecord(purchase.target);
            return item ? ItemFormulas::GetUpgradeCost(*item) : 0.0;
        }
        case Purchase::Kind::Lane:
            return GameDocument::GetCashierCost(purchase.target, LaneLevel(purchase.target));
        case Purchase::Kind::BusSize:
            return GameDocument::BusArrivedSizeCost(Player().visitorsizelevel.Value());
        case Purchase::Kind::BusFrequency:
            return GameDocument::BusFrequencyCost(Player().visitorfrequencysizelevel.Value());
    }
    return 0.0;
}

void ParkPurchases::Apply(const Purchase& purchase) {
    User& user = Player();
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            // Whether the animal stacks is read from the table record, while the level is raised
            // on the owned instance. An animal that isn't owned, or doesn't stack, goes through
            // the item grant below.
            const auto record = AnimalRecord(purchase.target);
            if (!record) return;
            // An owned stackable animal bought again goes up a level, as the item grant does, without saving
            // the items here: Buy saves them, a report raising an animal a thousand times need not.
            if (const auto owned = OwnedAnimal(purchase.target); owned && record->stack) {
                owned->level += 1;
                return;
            }
            Singleton<GameDocument>::Instance().PaymentItem(*record);
            return;
        }
        case Purchase::Kind::Lane:
            // A closed lane goes from 0 to 1, and a lane the map lacked gains its entry here.
            user.billingkeypairs.Set(purchase.target, LaneLevel(purchase.target) + 1);
            return;
        case Purchase::Kind::BusSize:
            user.visitorsizelevel.SetValue(user.visitorsizelevel.Value() + 1);
            return;
        case Purchase::Kind::BusFrequency:
            user.visitorfrequencysizelevel.SetValue(user.visitorfrequencysizelevel.Value() + 1);
            return;
    }
}

bool ParkPurchases::Buy(const Purchase& purchase, const std::function<void()>& complete) {
    if (!Available(purchase)) return false;
    bool bought = false;
    // Must be read before Apply, which lifts the lane to level 1 and would hide that it was
    // closed.
    const bool opening = purchase.kind == Purchase::Kind::Lane && LaneLevel(purchase.target) == 0;
    // The amount is negative because gold is spent. `bought` is set inside the callback, so the
    // function answers false if the callback hasn't run by the time ChangeGoods returns.
    Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Gold, -Price(purchase), false, [&] {
        bought = true;
        auto& lanes = Singleton<GameDocument>::Instance().billingPointList;
        // Lanes count from 1 and the list from 0: lane 1 is index 0. The target test in the next
        // line guards against a wrapped index.
        const auto index = static_cast<std::size_t>(purchase.target - 1);
        if (opening && purchase.target >= 1 && index < lanes.Count()) lanes[index]->Init(purchase.target, true);
        Apply(purchase);
        auto& saves = Singleton<SaveLoadController>::Instance();
        if (purchase.kind == Purchase::Kind::Lane) {
            saves.SavePlayer(ESaveType::Billing);
            // Comes after the lane is set up and its level stored, so the visitors choose again
            // with the new state in place.
            BillingPointController::RequeueWaitingVisitors();
        }
        if (purchase.kind == Purchase::Kind::Animal) saves.SavePlayer(ESaveType::Items);
        if (purchase.kind == Purchase::Kind::BusSize || purchase.kind == Purchase::Kind::BusFrequency)
            saves.SavePlayer(ESaveType::Visitor);
        // Runs last, when the new level is applied and the save call made; an empty function is
        // skipped.
        if (complete) complete();
    });
    return bought;
}

std::string ParkPurchases::Describe(const Purchase& purchase) {
    switch (purchase.kind) {
        case Purchase::Kind::Animal: {
            // An animal without a table record is described by its key, such as "animal 12".
            const auto record = AnimalRecord(purchase.target);
            return record ? record->name : "animal " + std::to_string(purchase.target);
        }
        case Purchase::Kind::Lane:
            return "lane " + std::to_string(purchase.target);
        case Purchase::Kind::BusSize:
            return "bus size";
        case Purchase::Kind::BusFrequency:
            return "bus frequency";
    }
    return {};
}
