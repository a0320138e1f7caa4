#pragma once

#include <cstdint>
#include <string>

#include "platform/savefile/SaveFile.h"

namespace testsupport {

// A player who has already been here today: named, with the gold given, no diamonds, and today's attendance
// taken, so a start goes straight to the park without the name input or the attendance screen.
inline void SaveReturningPlayer(platform::SaveFile& file, int64_t now, const std::string& name = "Tester",
                                double gold = 500.0) {
    file.Save<std::string>("name", name);
    file.Save<double>("gold", gold);
    file.Save<int32_t>("diamond", 0);
    file.Save<int64_t>("attendtime", now);
    file.Save<int32_t>("attendday", 1);
    file.Save<int32_t>("attendcount", 1);
}

// One bought item of the record's "items" at level 1 (an animal or a field shop), its shop last emptied at
// `fieldShopTime`.
inline platform::SaveRecord OwnedItem(int32_t keyId, const std::string& instanceId, int64_t fieldShopTime = 0) {
    platform::SaveRecord item;
    item.Set<int32_t>("key_id", keyId);
    item.Set<std::string>("instanceid", instanceId);
    item.Set<int32_t>("level", 1);
    item.Set<int32_t>("count", 1);
    item.Set<int32_t>("happypoint", 0);
    item.Set<int64_t>("fieldshopgettime", fieldShopTime);
    return item;
}

}  // namespace testsupport
