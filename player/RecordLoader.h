#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/savefile/SaveFile.h"
#include "player/SetAsideEntries.h"
#include "player/User.h"
#include "tables/TableManager.h"

// Reads the save file over the player's record and the tables' progress. Every key is read only when present.
// A key is reset alone, to the record's starting value, when its value could not be read from the file, holds
// another type than the game writes, or lies outside what the game can hold (NaN, infinite or negative gold,
// negative counts and times, levels below 1, lanes other than 1 to 4); an owned item or a table record with
// such a value is dropped alone. The reset keys leave the file, each is logged, and the file's original is
// kept aside under its dated name. Saved entries the current tables cannot take are set aside in the file
// (SetAsideEntries) rather than lost.
class RecordLoader {
public:
    // Gold beyond this is out of range: a few more doublings would make it infinite.
    static constexpr double kMaxGold = 1e300;

    RecordLoader(platform::SaveFile& file, User& user, TableManager& tables)
        : _file(file), _user(user), _tables(tables) {}

    // In a fixed order: the record's fields, then quests, shop, diamond upgrades and milestones.
    void Load();

    // The keys reset by Load (or losing entries), in the order met, each once.
    const std::vector<std::string>& ResetKeys() const { return _reset; }

private:
    template <platform::SaveEntryType T, typename InRange>
    void Field(platform::ReactiveProperty<T>& field, const char* key, InRange inRange);
    void Reset(const std::string& key, const std::string& why, bool wholeKey);
    void Name();
    void Items();
    SetAsideEntriesOutcome AddItem(const std::string& key, const platform::SaveRecord& record);
    void Billing();
    template <typename Data>
    void Progress(const char* key,
                  const std::shared_ptr<platform::OrderedMap<int, std::shared_ptr<Data>>>& rows);

    platform::SaveFile& _file;
    User& _user;
    TableManager& _tables;
    std::vector<std::string> _reset;
};
