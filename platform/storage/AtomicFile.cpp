#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/engine/Clock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Describe(const char* what, const fs::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + std::generic_category().message(errorNumber);
}

// The reason of the system call that just failed; read before anything else can change errno.
std::string DescribeLastError(const char* what, const fs::path& path) {
    const int errorNumber = errno;
    return Describe(what, path, errorNumber);
}

// Owns an open descriptor so every way out of a function closes it.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }

    // Closing can report a write error the kernel deferred, so a write path closes explicitly and checks.
    bool close() {
        const int fd = _fd;
        // Forgotten before the call, so the destructor does not close the number a second time,
        // even when this close fails. By then the number may belong to another open file.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// write() may take only part of the bytes: if it accepts 4 of 10, the loop goes on with the
// remaining 6. A signal that interrupts the call before anything was written is no failure, so
// that call is repeated. On false, errno still holds the reason for the caller to describe.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A bare name such as "save.json" has an empty parent path, which cannot be opened as a folder;
// "." names the same place.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// Links followed at most, as the system itself does before it gives up on a loop.
constexpr int kMostLinks = 40;

// The file a write of `path` must replace: `path` itself, or, when it is a symbolic link (a save kept on
// another disk or in a synced folder), the file the links lead to, so the link stays a link. Nothing when
// the links go round in a loop.
std::optional<fs::path> WrittenFile(const fs::path& path) {
    fs::path at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
        const fs::path target = fs::read_symlink(at, error);
        if (error) return at;
        at = target.is_absolute() ? target : FolderOf(at) / target;
    }
    return std::nullopt;
}

// A name no other writer uses: the process id tells processes apart, the counter tells writes apart, and the
// file is created exclusively, so a leftover from a crashed run is never reused.
struct TemporaryFile {
    fs::path path;
    int fd = -1;
    int errorNumber = 0;
};

// Shared by the writer and RemoveLeftovers, which finds its files by this prefix; for "save.json"
// it is ".save.json.tmp-".
std::string TemporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp-"; }

TemporaryFile CreateTemporaryBeside(const fs::path& target, unsigned mode) {
    static std::atomic<unsigned> counter{0};
    constexpr int attempts = 100;
    TemporaryFile temporary;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Beside the target because a rename cannot cross file systems. Process 4242 writing
        // "save.json" first tries ".save.json.tmp-4242-0"; the counter moves on with each attempt,
        // whichever file is being written.
        temporary.path = FolderOf(target) / (TemporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter++));
        temporary.fd = ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              static_cast<mode_t>(mode));
        // Only a taken name is worth another try; a missing permission or a full disk would fail
        // the same way under the next name.
        if (temporary.fd >= 0 || errno != EEXIST) break;
    }
    // Saved here because the caller describes the error later, when errno may have changed. After
    // 100 taken names it is EEXIST.
    temporary.errorNumber = temporary.fd < 0 ? errno : 0;
    return temporary;
}

// Makes the rename durable. Some file systems cannot flush a folder (EINVAL); there the rename is as durable
// as that file system allows, which is not a failure of this write.
StorageResult FlushFolder(const fs::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return StorageResult::Failure(DescribeLastError("cannot open folder", folder));
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return StorageResult::Failure(DescribeLastError("cannot flush folder", folder));
    }
    return StorageResult::Success();
}

// The flush has to succeed before the caller renames the file; otherwise a power cut could leave
// the new name pointing at content that never reached the disk. The caller removes the file when
// any step fails.
StorageResult WriteTemporary(Descriptor& fd, const fs::path& path, std::string_view bytes) {
    if (!WriteFully(fd.get(), bytes)) return StorageResult::Failure(DescribeLastError("cannot write", path));
    if (::fsync(fd.get()) != 0) return StorageResult::Failure(DescribeLastError("cannot flush", path));
    if (!fd.close()) return StorageResult::Failure(DescribeLastError("cannot close", path));
    return StorageResult::Success();
}

// Splits the game clock's milliseconds into a UTC day and the time within it, dropping the
// fraction of a second: 1700000000000 gives "20231114-221320".
std::string UtcStamp() {
    using namespace std::chrono;
    const sys_time<milliseconds> now{milliseconds(Clock::NowMilliseconds())};
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(now - day)};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return stamp;
}

}  // namespace

StorageResult AtomicFile::WriteAtomically(const fs::path& named, std::string_view bytes, unsigned mode) {
    if (!named.has_filename())
        return StorageResult::Failure("cannot write " + named.string() + ": not a file name");
    const std::optional<fs::path> written = WrittenFile(named);
    if (!written)
        return StorageResult::Failure("cannot write " + named.string() + ": its symbolic links go round in a loop");
    const fs::path& path = *written;
    const fs::path folder = FolderOf(path);
    std::error_code created;
    fs::create_directories(folder, created);
    if (created)
        return StorageResult::Failure("cannot create folder " + folder.string() + ": " + created.message());

    TemporaryFile temporary = CreateTemporaryBeside(path, mode);
    if (temporary.fd < 0)
        return StorageResult::Failure(Describe("cannot create", temporary.path, temporary.errorNumber));
    Descriptor fd(temporary.fd);
    StorageResult result = WriteTemporary(fd, temporary.path, bytes);
    if (result && std::rename(temporary.path.c_str(), path.c_str()) != 0) {
        result = StorageResult::Failure(DescribeLastError("cannot replace", path));
    }
    if (!result) {
        ::unlink(temporary.path.c_str());
        return result;
    }
    return FlushFolder(folder);
}

// The result starts as Failed, so the error paths only fill in the reason, and Read is set once
// the end of the file is reached. Bytes gathered before a failure are dropped, so a partial
// content is not handed out.
AtomicFile::ReadResult AtomicFile::ReadAll(const fs::path& path, std::size_t maxBytes) {
    ReadResult result;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // ENOTDIR: some folder on the way is a file, so there is no such file either.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = ReadResult::Status::Missing;
        } else {
            result.error = DescribeLastError("cannot open", path);
        }
        return result;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer concerns the very file read
    // below even if another is renamed into its place meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        result.error = DescribeLastError("cannot read", path);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "cannot read " + path.string() + ": not a regular file";
        return result;
    }
    const auto tooLarge = [&result, &path, maxBytes] {
        result.bytes.clear();
        result.error = "cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    };
    // A file of exactly maxBytes is accepted. This early test spares reading a file already known
    // to be too large; the one in the loop covers a size that changes afterwards.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            result.bytes.clear();
            result.error = DescribeLastError("cannot read", path);
            return result;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
        if (result.bytes.size() > maxBytes) return tooLarge();  // it grew while being read
    }
    result.status = ReadResult::Status::Read;
    return result;
}

namespace {

// Moves `source` to the first free dated name for `path`. RENAME_NOREPLACE makes "is the name free" and "take
// it" one step, so a name that appears meanwhile is not overwritten either.
AtomicFile::SetAsideResult MoveToDatedName(const fs::path& source, const fs::path& path) {
    AtomicFile::SetAsideResult result;
    const std::string base = path.filename().string() + ".broken-" + UtcStamp();
    constexpr int maxSuffix = 10'000;
    // Suffix 0 stands for the plain dated name, so a second file set aside within the same second
    // becomes "save.json.broken-20231114-221320-1".
    for (int suffix = 0; suffix <= maxSuffix; ++suffix) {
        const fs::path candidate =
            FolderOf(path) / (suffix == 0 ? base : base + "-" + std::to_string(suffix));
        if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            result.ok = true;
            result.path = candidate;
            return result;
        }
        // Only a taken name leads to the next suffix; any other error, such as a missing source,
        // ends the search at once.
        if (errno != EEXIST) {
            result.error = DescribeLastError("cannot set aside", path);
            return result;
        }
    }
    result.error = "cannot set aside " + path.string() + ": every dated name is taken";
    return result;
}

// Signal 0 delivers nothing and only checks that the process exists. EPERM means that it does, but
// belongs to someone this process may not signal.
bool ProcessRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

AtomicFile::SetAsideResult AtomicFile::SetAside(const fs::path& path) {
    if (!path.has_filename()) return {false, {}, "cannot set aside " + path.string() + ": not a file name"};
    return MoveToDatedName(path, path);
}

AtomicFile::SetAsideResult AtomicFile::KeepCopyAside(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename()) return {false, {}, "cannot keep a copy of " + path.string() + ": not a file name"};
    TemporaryFile temporary = CreateTemporaryBeside(path, kEveryoneReads);
    if (temporary.fd < 0) return {false, {}, Describe("cannot create", temporary.path, temporary.errorNumber)};
    Descriptor fd(temporary.fd);
    // The copy is complete and flushed before it gets its dated name, so a file under that name is
    // not a half-written one.
    if (const StorageResult written = WriteTemporary(fd, temporary.path, bytes); !written) {
        ::unlink(temporary.path.c_str());
        return {false, {}, written.error};
    }
    SetAsideResult kept = MoveToDatedName(temporary.path, path);
    // The move failed, so the copy still has its temporary name and must be removed here.
    if (!kept.ok) {
        ::unlink(temporary.path.c_str());
        return kept;
    }
    if (const StorageResult flushed = FlushFolder(FolderOf(path)); !flushed) return {false, {}, flushed.error};
    return kept;
}

int AtomicFile::RemoveLeftovers(const fs::path& asked) {
    const fs::path path = WrittenFile(asked).value_or(asked);  // the writes happen beside the link's file
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(FolderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // "<prefix><pid>-<counter>": the writer's process id decides whether the write may still finish.
        const std::string rest = name.substr(prefix.size());
        char* end = nullptr;
        const long pid = std::strtol(rest.c_str(), &end, 10);
        const bool tagged = end != rest.c_str() && *end == '-' && pid > 0;
        if (tagged && (pid == ::getpid() || ProcessRuns(pid))) continue;
        std::error_code ignored;
        if (fs::remove(entry.path(), ignored)) ++removed;
    }
    return removed;
}

}  // namespace platform
