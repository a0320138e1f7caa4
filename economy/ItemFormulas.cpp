#include "economy/ItemFormulas.h"

#include <algorithm>
#include <cmath>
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

namespace {

// From level 2 on a level costs c + L x (c / 10), less the discount: the price of k levels from L is
// k c + (c / 10)(k L + k(k - 1) / 2), less the same share.
struct RaiseSum {
    double base, step, keep, level;

    explicit RaiseSum(const ItemTable::Data& item)
        : base(static_cast<double>(BasePrice(item))),
          step(std::trunc(base / 10.0)),
          keep(1.0 - static_cast<double>(DiamondUpgradeFormulas::GetStat(
                         DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kDiscountKey)))),
          level(item.level) {}

    double Total(double k) const { return keep * (k * base + step * (k * level + k * (k - 1.0) / 2.0)); }

    // The count is the root of a quadratic, checked against the sum itself.
    double Count(double gold, double limit) const {
        double k;
        if (step == 0.0) {
            k = std::floor(gold / (keep * base));
        } else {
            const double a = keep * step / 2.0;
            const double b = keep * (base + step * (level - 0.5));
            k = std::floor((-b + std::sqrt(b * b + 4.0 * a * gold)) / (2.0 * a));
        }
        k = std::min(k, limit);
        while (k > 0.0 && Total(k) > gold) k -= 1.0;
        while (k + 1.0 <= limit && Total(k + 1.0) <= gold) k += 1.0;
        return std::max(0.0, k);
    }
};

}  // namespace

double ItemFormulas::LevelsPrice(const ItemTable::Data& item, int64_t count) {
    if (count <= 0) return 0.0;
    // One level is its single price exactly, as a single purchase pays it.
    if (count == 1) return GetUpgradeCost(item);
    if (item.level <= 1) {
        // Level 1 costs the base price alone, off the line the later levels follow.
        auto next = item.Clone();
        next->level = 2;
        return GetUpgradeCost(item) + LevelsPrice(*next, count - 1);
    }
    return RaiseSum(item).Total(static_cast<double>(count));
}

ItemFormulas::Levels ItemFormulas::AffordableLevels(const ItemTable::Data& item, double gold, int64_t limit) {
    Levels bought;
    if (limit <= 0 || !(gold > 0.0)) return bought;
    if (item.level <= 1) {
        const double first = GetUpgradeCost(item);
        if (first > gold) return bought;
        auto next = item.Clone();
        next->level = 2;
        Levels rest = AffordableLevels(*next, gold - first, limit - 1);
        return {rest.count + 1, rest.price + first};
    }
    const RaiseSum sum(item);
    bought.count = static_cast<int64_t>(sum.Count(gold, static_cast<double>(limit)));
    bought.price = bought.count > 0 ? sum.Total(static_cast<double>(bought.count)) : 0.0;
    return bought;
}

double ItemTableData::GetPerGold() const { return ItemFormulas::GetPerGold(*this); }

double ItemTableData::GetUpgradeCost() const { return ItemFormulas::GetUpgradeCost(*this); }
