#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "player/ESaveType.h"
#include "player/User.h"
#include "tables/TableManager.h"

// What a saved field is: how it is written, checked on loading and started again follows from its kind.
namespace savedfield {

// A plain value of the record. On loading, a value outside `inRange` resets the key to `start`.
template <typename T>
struct Value {
    platform::ReactiveProperty<T> User::* member;
    T start;
    bool (*inRange)(const T& value, const User& user);
};

// The player's name: cleaned on loading like a typed one; not UTF-8 resets it to no name.
struct Name {
    platform::ReactiveProperty<std::string> User::* member;
};

// The owned items by instance id, rebuilt from the item table; a new player owns none.
struct OwnedItems {
    platform::OrderedMap<std::string, std::shared_ptr<ItemTable::Data>> User::* member;
};

// The cashier lanes and their levels; a new player has the starting lanes.
struct Lanes {
    platform::ReactiveDictionary<int32_t, int32_t> User::* member;
};

// The player's progress on one table's records. It starts again with the tables, not with the record.
template <typename Rows>
struct Progress {
    std::shared_ptr<Rows> TableManager::* rows;
};

using Kind = std::variant<Name, Value<double>, Value<int32_t>, Value<int64_t>, Value<bool>, OwnedItems, Lanes,
                          Progress<QuestRows>, Progress<ShopRows>, Progress<DiamondShopRows>,
                          Progress<SequenceRows>>;

}  // namespace savedfield

// One key of the save file, the part of the game it holds and the save groups that write it.
struct SavedField {
    const char* key;
    std::vector<ESaveType> groups;
    savedfield::Kind kind;

    bool In(ESaveType group) const;
};

// Every saved field, in the order the groups write their keys and the loader reads them. A new key is one
// more row here (and the member it saves).
const std::vector<SavedField>& SavedFields();

// The row of `key`; the key must be one of the table's.
const SavedField& SavedFieldOf(const std::string& key);
