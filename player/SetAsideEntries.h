#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/savefile/SaveFile.h"
#include "player/SaveKeys.h"
#include "player/SavedValue.h"

// Loads a saved map of records (owned items, or progress by table key) without losing the entries the game
// cannot take now: a record whose item or table key the current tables lack, or whose shape is not the one
// the game writes. Those are kept under the key's set-aside twin ("quest" -> "quest.stale"), which saving the
// group never touches, so rewriting the map from the record cannot erase them. Every load tries them again;
// once the tables know an entry again it is taken and moved back into the main map.
//
// An entry in both maps is settled by the main one: it was written later.
template <typename Map>
class SetAsideEntries {
public:
    using Key = typename Map::value_type::first_type;
    // Takes one saved entry into the record or tables; false when it cannot.
    using Apply = std::function<bool(const Key&, const platform::SaveRecord&)>;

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
          _asideKey(key + SaveKeys::kSetAsideSuffix),
          _main(SavedValue::Read<Map>(file, key)),
          _aside(SavedValue::Read<Map>(file, _asideKey).value_or(Map{})) {}

    void TakeMain(const Apply& apply) {
        if (!_main) return;
        std::size_t kept = 0;
        for (const auto& [entryKey, record] : *_main) {
            if (apply(entryKey, record)) {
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
        for (const auto& [entryKey, record] : _aside) {
            const bool justKept = _main && _main->contains(entryKey);
            if (!justKept && apply(entryKey, record) && mainCanTake) {
                _back.insert(entryKey, record);
            } else {
                stillAside.insert(entryKey, record);
            }
        }
        if (_back.empty()) return;
        _aside = std::move(stillAside);
        _asideChanged = true;
        platform::Log::Info("taken back from \"" + _asideKey + "\": " + std::to_string(_back.size()) +
                            " saved entries of \"" + _key + "\"");
    }

    void Store() {
        if (!_back.empty()) {
            Map main = _main.value_or(Map{});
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
    bool _asideChanged = false;
};
