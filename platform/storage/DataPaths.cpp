/*
 * Works out where the game keeps its data, settings and cache. A folder set with UseDataDir
 * replaces all three; otherwise each comes from its own environment variable or a default under
 * the home folder. The override is shared by all threads, so it is read and changed only under its
 * mutex.
 */
#include "platform/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "tuskara";

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<fs::path>& Override() {
    static std::optional<fs::path> folder;
    return folder;
}

// The variable's value when it names an absolute path; the base-directory convention says to ignore the rest.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// $HOME, else the account's home from the user database, else the working folder, so the game still has
// somewhere to keep its files in a bare container.
fs::path Home() {
    if (auto home = AbsoluteFromEnvironment("HOME")) return *home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // The system may give no size limit and answer -1; 16384 bytes is then used.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry is not an error: the call returns 0 and leaves found null, hence
    // both tests.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && *found->pw_dir != '\0') {
        return found->pw_dir;
    }
    std::error_code error;
    fs::path current = fs::current_path(error);
    return error ? fs::path(".") : current;
}

// With XDG_DATA_HOME=/data this gives /data/tuskara; with it unset and a home of /home/player,
// /home/player/.local/share/tuskara.
fs::path EnvironmentFolder(const char* variable, const fs::path& fallbackUnderHome) {
    if (auto base = AbsoluteFromEnvironment(variable)) return *base / kGameFolder;
    return Home() / fallbackUnderHome / kGameFolder;
}

fs::path GameFolder(const char* variable, const fs::path& fallbackUnderHome) {
    {
        std::lock_guard lock(OverrideMutex());
        // The override is used as it is, without the game's folder name added. The copy is made
        // while the lock is held.
        if (Override()) return *Override();
    }
    return EnvironmentFolder(variable, fallbackUnderHome);
}

}  // namespace

fs::path DataPaths::DataFolder() {
    return GameFolder("XDG_DATA_HOME", fs::path(".local") / "share");
}

// Skips the override, so it still names the user's own folder after UseDataDir.
fs::path DataPaths::UserDataFolder() {
    return EnvironmentFolder("XDG_DATA_HOME", fs::path(".local") / "share");
}

fs::path DataPaths::SettingsFolder() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

fs::path DataPaths::CacheFolder() {
    return GameFolder("XDG_CACHE_HOME", ".cache");
}

bool DataPaths::UseDataDir(const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    std::lock_guard lock(OverrideMutex());
    // Made absolute so that a later change of working folder does not move the game's files; if
    // that fails, the folder is kept as given.
    Override() = error ? folder : absolute;
    return true;
}

void DataPaths::UseDefaultFolders() {
    std::lock_guard lock(OverrideMutex());
    Override().reset();
}

}  // namespace platform
