/*
 * Holds the save groups and their expected keys as one list, which parameterizes a test suite that
 * runs once per group.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "player/ESaveType.h"

// One save group and the keys it writes, in the order it writes them.
struct SaveGroupCase {
    std::string name;
    ESaveType type;
    // The order counts, because the keys are compared with the file's as a sequence. Each key is
    // also looked up in the map from SaveWorld::Describe, where a missing one would throw.
    std::vector<std::string> keys;
};

// GoogleTest prints parameters through this operator, so a failing case shows its group's name.
inline std::ostream& operator<<(std::ostream& out, const SaveGroupCase& group) {
    return out << group.name;
}

// Groups may overlap: CloseType and Shop both write "shop". An empty list means that saving the
// group writes no key.
inline std::vector<SaveGroupCase> SaveGroupCases() {
    return {
        {"None", ESaveType::None, {}},
        {"Goods", ESaveType::Goods, {"gold", "diamond"}},
        {"Items", ESaveType::Items, {"items"}},
        {"Billing", ESaveType::Billing, {"billing"}},
        {"Visitor", ESaveType::Visitor, {"visitorsize", "visitorfrequency"}},
        {"CloseType",
         ESaveType::CloseType,
         {"offlinetime", "attendday", "attendtime", "attendcount", "roulettecount", "roulettespin",
          "adbillingtime", "connectionsec", "shop"}},
        {"DoubleGold", ESaveType::DoubleGold, {"doublegoldcount", "doublegoldtime", "doublegoldgetreward"}},
        {"DiamondUpgrade", ESaveType::DiamondUpgrade, {"diamondupgrade"}},
        {"Quest", ESaveType::Quest, {"quest"}},
        {"AdTime", ESaveType::AdTime, {}},
        {"Shop", ESaveType::Shop, {"shop"}},
        {"AdBilling", ESaveType::AdBilling, {"adbillingtime"}},
        {"Roulette", ESaveType::Roulette, {"roulettecount", "roulettespin"}},
        {"Sequence", ESaveType::Sequence, {"sequence"}},
        {"Name", ESaveType::Name, {"name"}},
        {"FieldShop", ESaveType::FieldShop, {"items"}},
        {"OutsideTheEnumeration", static_cast<ESaveType>(99), {}},
    };
}
