#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/OrderedMap.h"
#include "platform/savefile/SaveRecord.h"
#include "platform/savefile/SaveScalar.h"

namespace platform {

// The maps the game keeps under one key: owned items by instance id, table records by table key, and plain
// numbers by number. They keep the order they were written in, because the loader walks them in that order.
using RecordsByString = OrderedMap<std::string, SaveRecord>;
using RecordsByInt = OrderedMap<int32_t, SaveRecord>;
using IntsByInt = OrderedMap<int32_t, int32_t>;

// The value stored under one key of the save file.
using SaveEntry =
    std::variant<int32_t, int64_t, double, bool, std::string, RecordsByString, RecordsByInt, IntsByInt>;

// The C++ types a key can hold, exactly.
template <typename T>
concept SaveEntryType = IsAlternativeOf<T, SaveEntry>::value;

// Everything in one save file, keys in the order they were first saved.
using SaveContents = OrderedMap<std::string, SaveEntry>;

}  // namespace platform
