#pragma once

#include "platform/savefile/SaveFile.h"
#include "player/ESaveType.h"
#include "player/User.h"
#include "tables/TableManager.h"

// Writes one save group of the record and the tables' progress into the save file's contents.
class RecordWriter {
public:
    RecordWriter(platform::SaveFile& file, const User& user, const TableManager& tables)
        : _file(file), _user(user), _tables(tables) {}

    // The group's keys in their fixed order; None, AdTime and values outside the enumeration write nothing.
    void Write(ESaveType type);

private:
    void Goods();
    void Items();
    void Billing();
    void Visitor();
    void CloseType();
    void Roulette();
    void DoubleGold();
    template <typename Rows>
    void Progress(const char* key, const std::shared_ptr<Rows>& rows);

    platform::SaveFile& _file;
    const User& _user;
    const TableManager& _tables;
};
