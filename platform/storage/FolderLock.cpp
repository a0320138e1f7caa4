#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / kFileName;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return FolderLock(-1);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock(descriptor);
    const int failure = errno;
    ::close(descriptor);
    if (failure != EWOULDBLOCK) return FolderLock(-1);
    why = "the park in " + folder.string() + " is open in another game; close it first";
    return std::nullopt;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(other._descriptor) { other._descriptor = -1; }

FolderLock::~FolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace platform
