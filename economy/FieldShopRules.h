#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/ItemTable.h"

// The field shops' takings: a shop fills for two hours after it was emptied (GameDocument::GetShopGold),
// raised by its diamond upgrade, and collecting empties it.
class FieldShopRules {
public:
    // The level of the diamond upgrade named `upgrade` ("diamond_cafe"): the first record of that name, or
    // nothing when the table lacks it.
    static std::optional<int32_t> UpgradeLevel(const std::string& upgrade);
    // The upgrade a shop item is raised by: "diamond_" and the item's name.
    static std::string UpgradeName(const ItemTable::Data& shop);
    // What `shop` holds now with its upgrade at `level`.
    static double Takings(const ItemTable::Data& shop, int32_t level);
    // Empties the shop (its clock restarts first and is saved, so the takings are paid once) and pays `gold`,
    // announced with `noti`.
    static void Collect(ItemTable::Data& shop, double gold, bool noti);
};
