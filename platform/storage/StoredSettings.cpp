/*
 * Holds the settings in memory, answers reads from there and writes the whole file again after a
 * change. Load fills the map from the folder's file, and RecordUnusableFile settles whether later
 * saves may go ahead when that file was no use. SaveLocked and RecordUnusableFile run with _mutex
 * already held, since a std::mutex must not be locked twice by one thread. A second mutex guards
 * the shared instance; Open takes it before _mutex, so the two must not be taken the other way
 * round.
 */
#include "platform/storage/StoredSettings.h"

#include <memory>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataPaths.h"

namespace platform {
namespace {

std::mutex currentMutex;
std::unique_ptr<StoredSettings> current;

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path folder) {
    Load(std::move(folder));
}

StoredSettings& StoredSettings::Current() {
    std::lock_guard lock(currentMutex);
    // The folder is looked up once, when the object is made; a later change in DataPaths has no
    // effect here until Open is called.
    if (!current) current = std::make_unique<StoredSettings>(DataPaths::SettingsFolder());
    return *current;
}

StoredSettings& StoredSettings::Open(std::filesystem::path folder) {
    std::lock_guard lock(currentMutex);
    if (current) {
        current->Load(std::move(folder));
    } else {
        current = std::make_unique<StoredSettings>(std::move(folder));
    }
    return *current;
}

void StoredSettings::Load(std::filesystem::path folder) {
    std::lock_guard lock(_mutex);
    _folder = std::move(folder);
    _values.clear();
    _loadProblem.reset();
    // Set afresh on each load, so a file that blocked saving in one folder does not block it in
    // the next.
    _mayWrite = true;

    AtomicFile::RemoveLeftovers(_folder / FileName);
    const auto read = AtomicFile::ReadAll(_folder / FileName);
    // Having no file yet is no problem to report: the values stay empty and saving stays allowed,
    // so the first change can write one.
    if (read.missing()) return;
    if (!read.ok()) return RecordUnusableFile(read.error);
    auto parsed = SettingsText::Parse(read.bytes);
    if (!parsed.values) return RecordUnusableFile(parsed.error);
    _values = std::move(*parsed.values);
}

// Once the file is aside, its name is free and saving may go on. If it stays put, _mayWrite turns
// false and SaveLocked refuses to overwrite it.
void StoredSettings::RecordUnusableFile(const std::string& reason) {
    const auto file = _folder / FileName;
    const auto aside = AtomicFile::SetAside(file);
    if (aside.ok) {
        _loadProblem = "settings file " + file.string() + " was unusable (" + reason + "); kept as " +
                       aside.path.string() + ", starting with default settings";
    } else {
        _mayWrite = false;
        _loadProblem = "settings file " + file.string() + " was unusable (" + reason +
                       ") and could not be kept aside (" + aside.error + "); settings will not be saved";
    }
}

bool StoredSettings::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

template <typename Number>
Number StoredSettings::Get(const std::string& key, Number defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end()) return defaultValue;
    // get_if gives null for the other type and nothing is converted: after SetInt("fx", 1),
    // GetFloat("fx", 0.5f) returns 0.5.
    const Number* number = std::get_if<Number>(&found->second);
    return number != nullptr ? *number : defaultValue;
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) const {
    return Get<int32_t>(key, defaultValue);
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

StorageResult StoredSettings::SetInt(const std::string& key, int value) {
    // The braces refuse a narrowing conversion, so this would not compile where int is wider than
    // 32 bits.
    return SetValue(key, int32_t{value});
}

StorageResult StoredSettings::SetFloat(const std::string& key, float value) {
    return SetValue(key, value);
}

StorageResult StoredSettings::SetValue(const std::string& key, SettingValue value) {
    std::lock_guard lock(_mutex);
    // The map changes before the write and is not rolled back, so a value whose save failed goes
    // out with the next save that works.
    _values.insert_or_assign(key, value);
    return SaveLocked();
}

StorageResult StoredSettings::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // Nothing was removed, so there is nothing to write; this succeeds even while saving is
    // blocked.
    if (_values.erase(key) == 0) return StorageResult::Success();
    return SaveLocked();
}

StorageResult StoredSettings::Save() {
    std::lock_guard lock(_mutex);
    return SaveLocked();
}

StorageResult StoredSettings::SaveLocked() const {
    if (!_mayWrite) {
        return StorageResult::Failure("settings not saved: " + (_folder / FileName).string() +
                                      " could be neither read nor moved aside, so the game leaves it as it is; "
                                      "move it out of " + _folder.string() +
                                      " (or make it readable) and start the game again to save your settings");
    }
    return AtomicFile::WriteAtomically(_folder / FileName, SettingsText::Write(_values));
}

std::filesystem::path StoredSettings::FilePath() const {
    std::lock_guard lock(_mutex);
    return _folder / FileName;
}

std::optional<std::string> StoredSettings::LoadProblem() const {
    std::lock_guard lock(_mutex);
    return _loadProblem;
}

}  // namespace platform
