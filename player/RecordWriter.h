#pragma once

#include "platform/savefile/SaveFile.h"
#include "player/ESaveType.h"
#include "player/SavedFields.h"
#include "player/User.h"
#include "tables/TableManager.h"

// Writes the record and the tables' progress into the save file's contents, a save group or a field at a time.
class RecordWriter {
public:
    RecordWriter(platform::SaveFile& file, const User& user, const TableManager& tables)
        : _file(file), _user(user), _tables(tables) {}

    // The group's keys in the order of the saved fields; a group no field is in writes nothing.
    void Write(ESaveType type);
    void Write(const SavedField& field);

private:
    template <typename T>
    void Save(const char* key, const savedfield::Value<T>& value);
    void Save(const char* key, const savedfield::Name& name);
    void Save(const char* key, const savedfield::OwnedItems& items);
    void Save(const char* key, const savedfield::Lanes& lanes);
    template <typename Rows>
    void Save(const char* key, const savedfield::Progress<Rows>& progress);

    platform::SaveFile& _file;
    const User& _user;
    const TableManager& _tables;
};
