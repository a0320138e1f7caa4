#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// An advisory lock on a folder, held while the object lives (and let go by the system when the process ends,
// however it ends). Two games on one data folder would each write the save over the other's; the second is
// told instead.
class FolderLock {
public:
    // The lock on `folder` (made if missing), or nothing with `why` telling it when another holds it. A folder
    // that cannot hold the lock's file at all gives a lock that holds nothing: the save's own write will say
    // what is wrong with the folder, which the player is better told than a lock's trouble.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string& why);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* kFileName = "tuskara.lock";

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
    int _descriptor;
};

}  // namespace platform
