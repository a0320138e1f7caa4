#include "economy/PurchaseHints.h"

#include <cmath>

#include "economy/GameDocument.h"
#include "tables/ZooTable.h"

namespace PurchaseHints {

double Missing(double price, double balance) { return balance >= price ? 0.0 : price - balance; }

std::optional<double> SecondsUntilAffordable(double price, double balance, double earnedPerMinute) {
    const double missing = Missing(price, balance);
    if (missing == 0.0) return 0.0;
    if (!(earnedPerMinute > 0.0)) return std::nullopt;
    return missing / earnedPerMinute * 60.0;
}

// The same formula the income reads, on a record of the animal at each of the two levels.
double AnimalGoldGain(int32_t initcost, int32_t level) {
    auto zoo = std::make_shared<ZooTable::Data>();
    zoo->initcost = initcost;
    ItemTable::Data animal;
    animal.type = EItemType::Zoo;
    animal.zooTable = zoo;
    animal.level = level;
    const double now = animal.GetPerGold();
    animal.level = level + 1;
    return animal.GetPerGold() - now;
}

double LaneVisitorsGain(int32_t level) {
    if (level <= 0) return GameDocument::GetCashierTime(1);  // a closed lane serves nobody yet
    return GameDocument::GetCashierTime(level + 1) - GameDocument::GetCashierTime(level);
}

double BusVisitorsPerMinute(int32_t size, double waitSeconds) {
    if (!(waitSeconds > 0.0)) return 0.0;
    return GameDocument::MakeHumanNumber(size) * 60.0 / waitSeconds;
}

}  // namespace PurchaseHints
