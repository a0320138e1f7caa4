#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/savefile/SaveEntry.h"
#include "platform/savefile/SaveFileCodec.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageResult.h"

namespace platform {

// The player's key/value save file: its contents live in memory, Save and Load work there, and Sync writes
// them to storage in one crash-safe step. Main thread only.
//
// Opening reads the file; an absent file gives empty contents, and temporary files that killed writes left
// beside it are removed. A file that is no save file at all is moved aside to "<name>.broken-<UTC time>"
// (never overwritten, never deleted), the contents start empty and LoadProblem() says what happened and where
// the file went, so the game can tell the player once. If it cannot even be moved aside, Sync refuses to
// write over it for the rest of the session. A file with some unreadable keys loads without them
// (UnreadableKeys), and its original is kept aside as a copy. A file of a newer format is neither loaded nor
// ever written over (NewerFormat).
class SaveFile {
public:
    // `writtenBy` is the game version written into the file.
    explicit SaveFile(std::filesystem::path path, std::string writtenBy = {});
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    const std::optional<std::string>& LoadProblem() const { return _loadProblem; }
    // Where a file that was no save file at all was moved when it was opened: the place a player looks for it,
    // without LoadProblem()'s reasons, which are for the log.
    const std::optional<std::filesystem::path>& SetAsideAs() const { return _setAsideAs; }
    // The file is a save of a format this build does not know: the message says so.
    const std::optional<std::string>& NewerFormat() const { return _newerFormat; }
    // The keys left out when the file was opened, because their values could not be read.
    const std::vector<SaveFileCodec::UnreadableKey>& UnreadableKeys() const { return _unreadable; }
    // Keeps the bytes the file held when it was opened under its dated name ("<name>.broken-<UTC time>"),
    // before anything is written over them; once only, later calls give the same place. Fails when the file
    // was not read, or the copy cannot be written.
    AtomicFile::SetAsideResult KeepOriginalAside();

    // Why the file in storage is not written over this session, so that nothing of it is lost for good.
    struct HeldBack {
        enum class Why {
            Unmovable,      // it could be neither read nor moved aside
            CopyNotKept,    // some of its values could not be read, and no copy of it could be kept
        } why;
        std::string error;  // the reason the move or the copy failed
    };
    // Nothing while Sync may write (a newer format is told by NewerFormat instead).
    const std::optional<HeldBack>& WritesHeldBack() const { return _heldBack; }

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

    // What Sync does, in two halves: a copy of the contents taken on the main thread, and the write, which
    // touches nothing of the file object and may run on any thread.
    struct Snapshot {
        std::filesystem::path path;
        SaveContents contents;
        std::string writtenBy;
        std::optional<std::string> refusal;  // why nothing may be written, when so
    };
    Snapshot TakeSnapshot() const;
    static StorageResult Write(const Snapshot& snapshot);

private:
    void Open();
    void KeepUnusableFileAside(const std::string& reason);
    std::string RefusalText(const HeldBack& held) const;

    std::filesystem::path _path;
    std::string _writtenBy;
    SaveContents _contents;
    std::optional<std::string> _loadProblem;
    std::optional<std::filesystem::path> _setAsideAs;
    std::optional<std::string> _newerFormat;
    std::vector<SaveFileCodec::UnreadableKey> _unreadable;
    std::optional<std::string> _originalBytes;  // until kept aside
    AtomicFile::SetAsideResult _keptAside;
    std::optional<HeldBack> _heldBack;
};

}  // namespace platform
