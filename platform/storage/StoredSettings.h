#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "platform/storage/SettingsText.h"
#include "platform/storage/StorageResult.h"

namespace platform {

// The player's settings that outlive the game ("language", "login", the sound volumes per bus), kept in
// "settings.txt" in the settings folder (format in SettingsText.h).
//
// Every change is written at once, atomically: settings change rarely, and a crash right after choosing a
// language or signing in must not forget it. A settings file that cannot be read or understood is moved aside
// (AtomicFile::SetAside) and the settings start empty; LoadProblem() says so, for the log and the player.
// If the damaged file cannot even be moved aside, nothing is saved over it for the rest of the session.
class StoredSettings {
public:
    static constexpr const char* FileName = "settings.txt";

    explicit StoredSettings(std::filesystem::path folder);
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The settings the game uses, opened in DataPaths::SettingsFolder() on first use unless Open chose a
    // folder.
    static StoredSettings& Current();
    // Reloads the current settings from `folder` (the same object stays current, so references stay valid).
    static StoredSettings& Open(std::filesystem::path folder);

    bool HasKey(const std::string& key) const;
    // The stored number, or `defaultValue` when the key is absent or holds the other type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;

    // Each keeps the new value for this session even when writing it fails, and reports how the write went.
    StorageResult SetInt(const std::string& key, int value);
    StorageResult SetFloat(const std::string& key, float value);
    StorageResult DeleteKey(const std::string& key);
    StorageResult Save();

    std::filesystem::path FilePath() const;
    // Why the settings file found at opening was not used (and where it went), or nothing when all was well.
    std::optional<std::string> LoadProblem() const;

private:
    void Load(std::filesystem::path folder);
    void RecordUnusableFile(const std::string& reason);
    StorageResult SetValue(const std::string& key, SettingValue value);
    StorageResult SaveLocked() const;

    template <typename Number>
    Number Get(const std::string& key, Number defaultValue) const;

    mutable std::mutex _mutex;
    std::filesystem::path _folder;
    SettingValues _values;
    std::optional<std::string> _loadProblem;
    bool _mayWrite = true;
};

}  // namespace platform
