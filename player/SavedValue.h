#pragma once

#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/savefile/SaveFile.h"

// Reading one key of the save file for the loader.
class SavedValue {
public:
    // The key's value; nothing when the key is absent. A key holding another type also gives nothing, and is
    // logged, because it means the file was not written by this game: the caller keeps its current value and
    // the key's bytes stay in the file until its own group is saved again.
    template <platform::SaveEntryType T>
    static std::optional<T> Read(const platform::SaveFile& file, const std::string& key) {
        if (!file.KeyExists(key)) return std::nullopt;
        std::optional<T> value = file.Load<T>(key);
        if (!value) {
            platform::Log::Warning("save key \"" + key +
                                   "\" holds a value of another type; it was not loaded");
        }
        return value;
    }
};
