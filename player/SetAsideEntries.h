#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/savefile/SaveFile.h"
#include "player/SavedValue.h"

// Loads a saved map of records (owned items, or progress by table key) without losing the entries the game
// cannot take now: a record whose item or table key the current tables lack, or whose shape is not the one
// the game writes. Those are kept under the key's set-aside twin ("quest" -> "quest.stale"), which saving the
// group never touches, so rewriting the map from the record cannot erase them. Every load tries them again;
// once the tables know an entry again it is taken and moved back into the main map.
//
// An entry in both maps is settled by the main one: it was written later.
// What became of one saved entry: taken into the game, set aside for later tables, or dropped because no
// tables could ever take it (a value out of range).
enum class SetAsideEntriesOutcome { Taken, Aside, Dropped };

template <typename Map>
class SetAsideEntries {
public:
    static constexpr const char* kSetAsideSuffix = ".stale";
    using Key = typename Map::value_type::first_type;
    using Outcome = SetAsideEntriesOutcome;
    // Takes one saved entry into the record or tables and says what became of it.
    using Apply = std::function<Outcome(const Key&, const platform::SaveRecord&)>;

    static void Load(platform::SaveFile& file, const std::string& key, const Apply& apply) {
        SetAsideEntries entries(file, key);
        entries.TakeMain(apply);
        entries.TakeSetAside(apply);
        entries.Store();
    }

private:
    SetAsideEntries(platform::SaveFile& file, const std::string& key)
        : _file(file),
          _key(key),
          _asideKey(key + kSetAsideSuffix),
          _main(SavedValue::Read<Map>(file, key)),
          _aside(SavedValue::Read<Map>(file, _asideKey).value_or(Map{})) {}

    void TakeMain(const Apply& apply) {
        if (!_main) return;
        std::size_t kept = 0;
        for (const auto& [entryKey, record] : *_main) {
            const Outcome outcome = apply(entryKey, record);
            if (outcome == Outcome::Dropped) {
                _dropped.push_back(entryKey);
                _asideChanged |= _aside.erase(entryKey);
            } else if (outcome == Outcome::Taken) {
                _asideChanged |= _aside.erase(entryKey);
            } else {
                _aside.insert_or_assign(entryKey, record);
                _asideChanged = true;
                ++kept;
            }
        }
        if (kept > 0) {
            platform::Log::Warning("set aside under \"" + _asideKey + "\": " + std::to_string(kept) +
                                   " saved entries of \"" + _key +
                                   "\" that the current tables lack or that this game cannot read");
        }
    }

    void TakeSetAside(const Apply& apply) {
        // A main key of another type cannot take them back: they still reach the game, and stay set aside until
        // the group is saved again and the next load finds them in its map.
        const bool mainCanTake = _main.has_value() || !_file.KeyExists(_key);
        Map stillAside;
        bool droppedAside = false;
        for (const auto& [entryKey, record] : _aside) {
            const bool justKept = _main && _main->contains(entryKey);
            const Outcome outcome = justKept ? Outcome::Aside : apply(entryKey, record);
            if (outcome == Outcome::Taken && mainCanTake) {
                _back.insert(entryKey, record);
            } else if (outcome == Outcome::Dropped) {
                droppedAside = true;
            } else {
                stillAside.insert(entryKey, record);
            }
        }
        if (_back.empty() && !droppedAside) return;
        _aside = std::move(stillAside);
        _asideChanged = true;
        if (_back.empty()) return;
        platform::Log::Info("taken back from \"" + _asideKey + "\": " + std::to_string(_back.size()) +
                            " saved entries of \"" + _key + "\"");
    }

    void Store() {
        if (!_back.empty() || !_dropped.empty()) {
            Map main = _main.value_or(Map{});
            for (const Key& entryKey : _dropped) main.erase(entryKey);
            for (auto& [entryKey, record] : _back) main.insert(entryKey, std::move(record));
            _file.Save(_key, std::move(main));
        }
        if (!_asideChanged) return;
        if (_aside.empty()) {
            _file.DeleteKey(_asideKey);
        } else {
            _file.Save(_asideKey, std::move(_aside));
        }
    }

    platform::SaveFile& _file;
    const std::string _key;
    const std::string _asideKey;
    const std::optional<Map> _main;
    Map _aside;
    Map _back;  // set-aside entries taken again, to go back into the main map
    std::vector<Key> _dropped;  // main entries no tables could take, to leave the file
    bool _asideChanged = false;
};
