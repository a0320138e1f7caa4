#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/OrderedMap.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/savefile/SaveFile.h"
#include "player/User.h"
#include "tables/TableManager.h"

// Reads the save file over the player's record and the tables' progress. Every key is read only when present,
// and only when it holds the type the game writes; anything else leaves the current value and is logged.
// Saved entries the current tables cannot take are set aside in the file (SetAsideEntries) rather than lost.
class RecordLoader {
public:
    RecordLoader(platform::SaveFile& file, User& user, TableManager& tables)
        : _file(file), _user(user), _tables(tables) {}

    // In a fixed order: the record's fields, then quests, shop, diamond upgrades and milestones.
    void Load();

private:
    template <platform::SaveEntryType T>
    void Field(platform::ReactiveProperty<T>& field, const char* key);
    void Items();
    bool AddItem(const std::string& key, const platform::SaveRecord& record);
    void Billing();
    template <typename Data>
    void Progress(const char* key,
                  const std::shared_ptr<platform::OrderedMap<int, std::shared_ptr<Data>>>& rows);

    platform::SaveFile& _file;
    User& _user;
    TableManager& _tables;
};
