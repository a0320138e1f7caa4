#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "player/ESaveType.h"
#include "player/SavedFields.h"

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

// Every group of the enumeration and one outside it, each with the saved fields that name it.
inline std::vector<SaveGroupCase> SaveGroupCases() {
    const std::vector<std::pair<std::string, ESaveType>> groups = {
        {"None", ESaveType::None},
        {"Goods", ESaveType::Goods},
        {"Items", ESaveType::Items},
        {"Billing", ESaveType::Billing},
        {"Visitor", ESaveType::Visitor},
        {"CloseType", ESaveType::CloseType},
        {"DoubleGold", ESaveType::DoubleGold},
        {"DiamondUpgrade", ESaveType::DiamondUpgrade},
        {"Quest", ESaveType::Quest},
        {"AdTime", ESaveType::AdTime},
        {"Shop", ESaveType::Shop},
        {"AdBilling", ESaveType::AdBilling},
        {"Roulette", ESaveType::Roulette},
        {"Sequence", ESaveType::Sequence},
        {"Name", ESaveType::Name},
        {"FieldShop", ESaveType::FieldShop},
        {"OutsideTheEnumeration", static_cast<ESaveType>(99)},
    };
    std::vector<SaveGroupCase> cases;
    for (const auto& [name, type] : groups) {
        SaveGroupCase group{name, type, {}};
        for (const SavedField& field : SavedFields())
            if (field.In(type)) group.keys.push_back(field.key);
        cases.push_back(std::move(group));
    }
    return cases;
}
