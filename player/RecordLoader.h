#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/savefile/SaveFile.h"
#include "player/SavedFields.h"
#include "player/SetAsideEntries.h"
#include "player/User.h"
#include "tables/TableManager.h"

// Reads the save file over the player's record and the tables' progress. Every key is read only when present.
// A key is reset alone, to the record's starting value, when its value could not be read from the file, holds
// another type than the game writes, or lies outside what its saved field allows (NaN, infinite or negative
// gold, negative counts and times, levels below 1, lanes other than 1 to 4); an owned item or a table record
// with such a value is dropped alone. The reset keys leave the file, each is logged, and the file's original
// is kept aside under its dated name. Saved entries the current tables cannot take are set aside in the file
// (SetAsideEntries) rather than lost.
class RecordLoader {
public:
    RecordLoader(platform::SaveFile& file, User& user, TableManager& tables)
        : _file(file), _user(user), _tables(tables) {}

    // The keys the file could not give, then the saved fields in their order.
    void Load();

    // The keys reset by Load (or losing entries), in the order met, each once.
    const std::vector<std::string>& ResetKeys() const { return _reset; }

private:
    void Reset(const std::string& key, const std::string& why, bool wholeKey);
    template <typename T>
    void Take(const char* key, const savedfield::Value<T>& value);
    void Take(const char* key, const savedfield::Name& name);
    void Take(const char* key, const savedfield::OwnedItems& items);
    SetAsideEntriesOutcome AddItem(const savedfield::OwnedItems& items, const std::string& key,
                                   const platform::SaveRecord& record);
    void Take(const char* key, const savedfield::Lanes& lanes);
    template <typename Rows>
    void Take(const char* key, const savedfield::Progress<Rows>& progress);

    platform::SaveFile& _file;
    User& _user;
    TableManager& _tables;
    std::vector<std::string> _reset;
};
