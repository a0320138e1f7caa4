#include "economy/DiamondUpgradeFormulas.h"

#include <stdexcept>

#include "economy/EconomyArithmetic.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"

namespace {

bool IsPercentUpgrade(int32_t key) {
    return key == DiamondUpgradeFormulas::kWalkSpeedKey || key == DiamondUpgradeFormulas::kDiscountKey ||
           key == DiamondUpgradeFormulas::kTicketKey || key == DiamondUpgradeFormulas::kPatienceKey;
}

}  // namespace

int32_t DiamondUpgradeFormulas::GetUpgradeCost(const DiamondShopTable::Data& upgrade) {
    // Both factors are widened before multiplying, so the product cannot wrap; initcost 10 at
    // level 2 gives 30.
    return EconomyArithmetic::SaturateToInt32(int64_t{upgrade.initcost} * (int64_t{upgrade.level} + 1));
}

float DiamondUpgradeFormulas::GetStat(const DiamondShopTable::Data& upgrade, bool nextlevel) {
    if (upgrade.key == kConstantKey) return 10.0f;
    if (!IsPercentUpgrade(upgrade.key)) return 0.0f;
    const int64_t level = int64_t{upgrade.level} + (nextlevel ? 1 : 0);
    return static_cast<float>(level) * 0.01f;
}

std::string DiamondUpgradeFormulas::GetDesc(const DiamondShopTable::Data& upgrade, bool ismax) {
    if (ismax) return "MAX";
    if (upgrade.key < kWalkSpeedKey || upgrade.key > kPatienceKey) return "";
    // Level 3 gives 0.03 and 0.04, written as "3% -> 4%"; formatting to seven digits hides float
    // noise.
    const float now = GetStat(upgrade, false) * 100.0f;
    const float next = GetStat(upgrade, true) * 100.0f;
    return EconomyArithmetic::ToGeneralString(now) + "% -> " + EconomyArithmetic::ToGeneralString(next) + "%";
}

const DiamondShopTable::Data& DiamondUpgradeFormulas::GetUpgrade(int32_t key) {
    const auto& upgrades = Singleton<TableManager>::Instance().DiamondShopTable;
    const auto* found = upgrades ? upgrades->find(key) : nullptr;
    // An unloaded table, an absent key and an empty record all end in the same exception.
    if (found == nullptr || !*found) {
        throw std::out_of_range("DiamondShopTable has no upgrade with key " + std::to_string(key));
    }
    return **found;
}

int32_t DiamondShopTableData::GetUpgradeCost() const { return DiamondUpgradeFormulas::GetUpgradeCost(*this); }

float DiamondShopTableData::GetStat(bool nextlevel) const { return DiamondUpgradeFormulas::GetStat(*this, nextlevel); }

std::string DiamondShopTableData::GetDesc(bool ismax) const { return DiamondUpgradeFormulas::GetDesc(*this, ismax); }
