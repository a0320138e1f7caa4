#include "player/RecordWriter.h"

#include <string>
#include <utility>
#include <variant>

#include "player/RecordCodec.h"

void RecordWriter::Write(ESaveType type) {
    for (const SavedField& field : SavedFields())
        if (field.In(type)) Write(field);
}

void RecordWriter::Write(const SavedField& field) {
    std::visit([this, &field](const auto& kind) { Save(field.key, kind); }, field.kind);
}

template <typename T>
void RecordWriter::Save(const char* key, const savedfield::Value<T>& value) {
    _file.Save<T>(key, (_user.*value.member).Value());
}

void RecordWriter::Save(const char* key, const savedfield::Name& name) {
    _file.Save<std::string>(key, (_user.*name.member).Value());
}

// Items the loader set aside stay under their own key, which this leaves alone.
void RecordWriter::Save(const char* key, const savedfield::OwnedItems& owned) {
    platform::RecordsByString items;
    for (const auto& [instanceid, item] : _user.*owned.member) items.insert(instanceid, RecordCodec::Write(*item));
    _file.Save(key, std::move(items));
}

void RecordWriter::Save(const char* key, const savedfield::Lanes& billing) {
    platform::IntsByInt lanes;
    for (const auto& [lane, level] : _user.*billing.member) lanes.insert(lane, level);
    _file.Save(key, std::move(lanes));
}

// An empty map here would erase the saved progress of a table that simply has not been loaded yet.
template <typename Rows>
void RecordWriter::Save(const char* key, const savedfield::Progress<Rows>& progress) {
    const auto& rows = _tables.*progress.rows;
    if (!rows) return;
    platform::RecordsByInt records;
    for (const auto& [tableKey, record] : *rows) records.insert(tableKey, RecordCodec::Write(*record));
    _file.Save(key, std::move(records));
}
