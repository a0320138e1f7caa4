#pragma once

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
    // kOwnerOnly, so it is never readable by others, not even for a moment.
    static constexpr unsigned kEveryoneReads = 0644;
    static constexpr unsigned kOwnerOnly = 0600;
    static StorageResult WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                                         unsigned mode = kEveryoneReads);

    static ReadResult ReadAll(const std::filesystem::path& path);

    // Moves a file the game cannot use out of the way, to "<name>.broken-YYYYMMDD-HHMMSS" (UTC, from the game
    // clock) beside it, adding "-1", "-2", ... when that name is taken. Nothing is ever overwritten, so the
    // player's data can still be recovered by hand.
    static SetAsideResult SetAside(const std::filesystem::path& path);
};

}  // namespace platform
