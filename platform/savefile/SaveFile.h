#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/savefile/SaveEntry.h"
#include "platform/storage/StorageResult.h"

namespace platform {

// The player's key/value save file: its contents live in memory, Save and Load work there, and Sync writes
// them to storage in one crash-safe step. Main thread only.
//
// Opening reads the file; an absent file gives empty contents. A file that cannot be read or understood is
// moved aside to "<name>.broken-<UTC time>" (never overwritten, never deleted), the contents start empty and
// LoadProblem() says what happened and where the file went, so the game can tell the player once. If it
// cannot even be moved aside, Sync refuses to write over it for the rest of the session.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    const std::optional<std::string>& LoadProblem() const { return _loadProblem; }

    bool KeyExists(const std::string& key) const { return _contents.contains(key); }
    // In the order the keys were first saved.
    std::vector<std::string> Keys() const { return _contents.keys(); }
    // False when there was no such key.
    bool DeleteKey(const std::string& key) { return _contents.erase(key); }

    // Replaces the key's value, whatever type it held; a new key goes after the others.
    template <SaveEntryType T>
    void Save(const std::string& key, T value) {
        _contents.insert_or_assign(key, SaveEntry(std::in_place_type<T>, std::move(value)));
    }
    // Without it a string literal would not match any stored type.
    void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

    // The key's value, or nothing when the key is absent or holds another type (an int32 is not an int64);
    // with KeyExists the caller can tell the two apart.
    template <SaveEntryType T>
    std::optional<T> Load(const std::string& key) const {
        const SaveEntry* entry = _contents.find(key);
        if (entry == nullptr) return std::nullopt;
        const T* typed = std::get_if<T>(entry);
        return typed != nullptr ? std::optional<T>(*typed) : std::nullopt;
    }

    // The whole contents in their storage encoding, including what was saved since the last Sync.
    std::string GetBytes() const;
    // Every key in `bytes` replaces the local one; keys only here stay. Bytes that cannot be understood
    // change nothing and fail with the reason.
    StorageResult MergeBytes(std::string_view bytes);
    // Writes the contents to storage atomically: afterwards the file holds either the old or the new
    // contents, whatever happens meanwhile. The result says honestly whether it worked.
    StorageResult Sync();

private:
    void Open();
    void KeepUnusableFileAside(const std::string& reason);

    std::filesystem::path _path;
    SaveContents _contents;
    std::optional<std::string> _loadProblem;
    bool _mayWrite = true;
};

}  // namespace platform
