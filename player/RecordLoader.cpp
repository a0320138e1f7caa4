#include "player/RecordLoader.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "platform/Log.h"
#include "player/PlayerName.h"
#include "player/RecordCodec.h"
#include "player/SetAsideEntries.h"

namespace {

using EntryOutcome = SetAsideEntriesOutcome;

// The values of one owned item or one table record that no play can give.
bool InRange(const ItemTable::Data& item) {
    // Level 0 passes for an item, unlike the visitor levels, which start at 1.
    return item.level >= 0 && item.count >= 0 && item.happypoint >= 0 && item.fieldshopgettime >= 0;
}
bool InRange(const QuestTable::Data& quest) { return quest.count >= 0; }
bool InRange(const ShopTable::Data& entry) { return entry.endtime >= 0; }
bool InRange(const DiamondShopTable::Data& upgrade) { return upgrade.level >= 0; }
bool InRange(const SequenceTable::Data& milestone) { return milestone.count >= 0; }

}  // namespace

void RecordLoader::Load() {
    for (const auto& unreadable : _file.UnreadableKeys())
        Reset(unreadable.key, unreadable.reason, unreadable.droppedEntries == 0);
    for (const SavedField& field : SavedFields())
        std::visit([this, &field](const auto& kind) { Take(field.key, kind); }, field.kind);
    if (!_reset.empty()) {
        const auto kept = _file.KeepOriginalAside();
        if (!kept.ok) platform::Log::Error("The original save file could not be kept aside: " + kept.error);
    }
}

// A reset key leaves the file, so the next save of its group writes the record's value, and until then the
// file holds the starting value by holding nothing.
void RecordLoader::Reset(const std::string& key, const std::string& why, bool wholeKey) {
    platform::Log::Warning("save key \"" + key + "\" " + (wholeKey ? "was reset" : "lost entries") + ": " + why);
    if (wholeKey) _file.DeleteKey(key);
    // One key can arrive twice, for example "items" with unreadable entries first and out-of-range
    // items later, yet it is listed once.
    if (std::find(_reset.begin(), _reset.end(), key) == _reset.end()) _reset.push_back(key);
}

template <typename T>
void RecordLoader::Take(const char* key, const savedfield::Value<T>& field) {
    if (!_file.KeyExists(key)) return;
    std::optional<T> value = _file.Load<T>(key);
    if (!value) return Reset(key, "it holds a value of another type", true);
    if (!field.inRange(*value, _user)) return Reset(key, "its value is out of range", true);
    (_user.*field.member).SetValue(std::move(*value));
}

// The name is shown on the HUD and the board as it stands: control characters and a length no input allows
// are taken out, as from a typed name; text that is not UTF-8 cannot be shown at all.
void RecordLoader::Take(const char* key, const savedfield::Name& name) {
    if (!_file.KeyExists(key)) return;
    const std::optional<std::string> stored = _file.Load<std::string>(key);
    if (!stored) return Reset(key, "it holds a value of another type", true);
    const std::optional<std::string> kept = PlayerName::Stored(*stored);
    if (!kept) return Reset(key, "it is not UTF-8 text", true);
    if (*kept != *stored) {
        platform::Log::Warning("save key \"" + std::string(key) +
                               "\" held characters a name cannot have; they are left out");
    }
    (_user.*name.member).SetValue(*kept);
}

void RecordLoader::Take(const char* key, const savedfield::OwnedItems& items) {
    std::size_t dropped = 0;
    SetAsideEntries<platform::RecordsByString>::Load(
        _file, key, [this, &items, &dropped](const std::string& itemKey, const platform::SaveRecord& record) {
            const EntryOutcome outcome = AddItem(items, itemKey, record);
            dropped += outcome == EntryOutcome::Dropped;
            return outcome;
        });
    if (dropped > 0) Reset(key, std::to_string(dropped) + " items with values out of range", false);
}

// The item's columns come from the current item table and only its own state from the save, so a renamed or
// re-priced item shows the new table's values with the player's level.
SetAsideEntriesOutcome RecordLoader::AddItem(const savedfield::OwnedItems& items, const std::string& key,
                                             const platform::SaveRecord& record) {
    ItemTable::Data state;
    if (!RecordCodec::Read(record, state) || state.instanceid != key || !_tables.ItemTable) return EntryOutcome::Aside;
    if (!InRange(state)) return EntryOutcome::Dropped;
    const auto* itemTemplate = _tables.ItemTable->find(state.key_id);
    if (itemTemplate == nullptr || !*itemTemplate) return EntryOutcome::Aside;
    auto item = std::make_shared<ItemTable::Data>(**itemTemplate);
    item->SetData(state);
    (_user.*items.member).insert_or_assign(state.instanceid, std::move(item));
    return EntryOutcome::Taken;
}

// The saved lanes replace the whole dictionary, starting lanes included. Lanes other than 1 to 4, or a
// negative level, are no park the game can show: the starting lanes stay.
void RecordLoader::Take(const char* key, const savedfield::Lanes& billing) {
    if (!_file.KeyExists(key)) return;
    const auto saved = _file.Load<platform::IntsByInt>(key);
    if (!saved) return Reset(key, "it holds a value of another type", true);
    const bool inRange = std::all_of(saved->begin(), saved->end(), [](const auto& lane) {
        return lane.first >= 1 && lane.first <= 4 && lane.second >= 0;
    });
    if (!inRange) return Reset(key, "a lane or level is out of range", true);
    platform::ReactiveDictionary<int32_t, int32_t> lanes;
    for (const auto& [lane, level] : *saved) lanes.Add(lane, level);
    _user.*billing.member = std::move(lanes);
}

template <typename Rows>
void RecordLoader::Take(const char* key, const savedfield::Progress<Rows>& progress) {
    using Data = typename Rows::value_type::second_type::element_type;
    const auto& rows = _tables.*progress.rows;
    std::size_t dropped = 0;
    SetAsideEntries<platform::RecordsByInt>::Load(
        _file, key, [&rows, &dropped](int32_t tableKey, const platform::SaveRecord& record) {
            const auto* found = rows ? rows->find(tableKey) : nullptr;
            if (found == nullptr || !*found) return EntryOutcome::Aside;
            Data state;
            if (!RecordCodec::Read(record, state)) return EntryOutcome::Aside;
            if (!InRange(state)) {
                ++dropped;
                return EntryOutcome::Dropped;
            }
            (*found)->SetData(state);
            return EntryOutcome::Taken;
        });
    if (dropped > 0) Reset(key, std::to_string(dropped) + " records with values out of range", false);
}
