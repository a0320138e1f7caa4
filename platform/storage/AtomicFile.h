#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/StorageResult.h"

namespace platform {

// Whole-file reads and writes that a crash or a full disk cannot tear: a file on disk always holds either its
// old content or its new content, never a mix or a stub.
class AtomicFile {
public:
    struct ReadResult {
        enum class Status { Read, Missing, Failed };
        Status status = Status::Failed;
        std::string bytes;  // the content when Read
        std::string error;  // why when Failed

        bool ok() const { return status == Status::Read; }
        bool missing() const { return status == Status::Missing; }
    };

    struct SetAsideResult {
        bool ok = false;
        std::filesystem::path path;  // where the file now is, when ok
        std::string error;
    };

    // Replaces `path` with `bytes`, creating missing folders. The bytes go to a fresh temporary file in the
    // same folder, which is flushed to disk and then renamed over the target; the folder is flushed last so
    // that the rename itself survives a power cut. On failure the target is untouched and no temporary file
    // stays. `mode` is the new file's access (less what the umask takes away); a file holding a secret passes
    // kOwnerOnly, so it is never readable by others, not even for a moment. When `path` is a symbolic link
    // the write goes to the file it leads to (created if missing), and the link stays as it was.
    static constexpr unsigned kEveryoneReads = 0644;
    static constexpr unsigned kOwnerOnly = 0600;
    static StorageResult WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                         unsigned mode = kEveryoneReads);

    // A file larger than `maxBytes` is not read: it fails, saying so.
    static ReadResult ReadAll(const std::filesystem::path& path, std::size_t maxBytes = SIZE_MAX);

    // Moves a file the game cannot use out of the way, to "<name>.broken-YYYYMMDD-HHMMSS" (UTC, from the game
    // clock) beside it, adding "-1", "-2", ... when that name is taken. Nothing is ever overwritten, so the
    // player's data can still be recovered by hand.
    static SetAsideResult SetAside(const std::filesystem::path& path);
    // Keeps `bytes` (what `path` held when it was read) under the same dated name SetAside would give, while
    // the file itself stays where it is to be rewritten.
    static SetAsideResult KeepCopyAside(const std::filesystem::path& path, std::string_view bytes);

    // Removes the temporary files that writes of `path` left behind when their process was killed before the
    // rename. A temporary file of a process still running is left alone, since that write may yet finish.
    // Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace platform
