#include "economy/ItemFormulas.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/EconomyArithmetic.h"

namespace {

int32_t BasePrice(const ItemTable::Data& item) {
    if (!item.zooTable) {
        throw std::out_of_range("Item " + std::to_string(item.key) + " has no ZooTable record");
    }
    return item.zooTable->initcost;
}

}  // namespace

double ItemFormulas::GetPerGold(const ItemTable::Data& item) {
    const float price = static_cast<float>(BasePrice(item));
    const float level = static_cast<float>(item.level);
    const float perGold = price / 10.0f * level * level / 10.0f + price;
    return perGold;
}

double ItemFormulas::GetUpgradeCost(const ItemTable::Data& item) {
    // In 64 bits: an expensive animal at a level in the thousands passes the int32 range, where the price
    // would wrap round to a negative one. Every price inside the range is the same as in 32 bits.
    const int64_t price = BasePrice(item);
    const int64_t cost = item.level == 1 ? price : price + int64_t{item.level} * (price / 10);
    const float discount = DiamondUpgradeFormulas::GetStat(
        DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kDiscountKey));
    const float single = static_cast<float>(cost);
    const float discounted = single - EconomyArithmetic::Rounded(discount * single);
    return discounted;
}
