#include "frontend/ParkChanges.h"

#include <algorithm>

#include "player/User.h"
#include "tables/ItemTable.h"

namespace frontend {
namespace {

void AddRises(const std::map<int32_t, int32_t>& before, const std::map<int32_t, int32_t>& after, ParkRise::Kind kind,
              std::vector<ParkRise>& rises) {
    for (const auto& [key, level] : after) {
        const auto was = before.find(key);
        if (was == before.end() ? level > 0 : level > was->second) rises.push_back({kind, key});
    }
}

}  // namespace

ParkLevels ParkLevels::Of(const User& user) {
    ParkLevels levels;
    for (const auto& [lane, level] : user.billingkeypairs) levels.lanes[lane] = level;
    for (const auto& [id, item] : user.useritems) {
        if (item == nullptr || item->type != EItemType::Zoo) continue;
        int32_t& level = levels.animals[item->key];
        level = std::max(level, item->level);
    }
    levels.busSize = user.visitorsizelevel.Value();
    levels.busFrequency = user.visitorfrequencysizelevel.Value();
    return levels;
}

std::vector<ParkRise> RisesBetween(const ParkLevels& before, const ParkLevels& after) {
    std::vector<ParkRise> rises;
    AddRises(before.lanes, after.lanes, ParkRise::Kind::Lane, rises);
    AddRises(before.animals, after.animals, ParkRise::Kind::Animal, rises);
    if (after.busSize > before.busSize || after.busFrequency > before.busFrequency)
        rises.push_back({ParkRise::Kind::Bus, 0});
    return rises;
}

}  // namespace frontend
