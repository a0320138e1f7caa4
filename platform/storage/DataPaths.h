#pragma once

#include <filesystem>

namespace platform {

// Where the game keeps the player's files. Save data goes to $XDG_DATA_HOME/tuskara (~/.local/share/tuskara
// when that is unset, empty or relative), settings to $XDG_CONFIG_HOME/tuskara (~/.config/tuskara likewise).
// The command line's --data-dir puts them all in one folder, so a test or a second profile stays apart.
// Asking for a folder does not create it; the first file written there does.
class DataPaths {
public:
    static std::filesystem::path DataFolder();
    static std::filesystem::path SettingsFolder();
    // What the game can build again but keeps to start faster: $XDG_CACHE_HOME/tuskara (~/.cache/tuskara).
    static std::filesystem::path CacheFolder();
    // The data folder the environment names, whatever --data-dir says: the one place every park this user
    // plays on this machine can find (the leaderboard of this machine's parks lives there).
    static std::filesystem::path UserDataFolder();

    // --data-dir: both folders become `folder`, made absolute now so a later change of the working folder
    // does not move them. An empty path is refused (false) and changes nothing.
    static bool UseDataDir(const std::filesystem::path& folder);

    // Back to the folders the environment names.
    static void UseDefaultFolders();
};

}  // namespace platform
