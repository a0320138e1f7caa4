#include "platform/savefile/SaveFile.h"

#include "platform/savefile/SaveFileCodec.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

SaveFile::SaveFile(std::filesystem::path path) : _path(std::move(path)) {
    Open();
}

void SaveFile::Open() {
    const auto read = AtomicFile::ReadAll(_path);
    if (read.missing()) return;
    if (!read.ok()) return KeepUnusableFileAside(read.error);
    auto decoded = SaveFileCodec::Decode(read.bytes);
    if (!decoded.contents) return KeepUnusableFileAside(decoded.error);
    _contents = std::move(*decoded.contents);
}

void SaveFile::KeepUnusableFileAside(const std::string& reason) {
    const auto aside = AtomicFile::SetAside(_path);
    if (aside.ok) {
        _loadProblem = "save file " + _path.string() + " could not be used (" + reason +
                       "); it was kept as " + aside.path.string() + " and the game starts from an empty save";
    } else {
        _mayWrite = false;
        _loadProblem = "save file " + _path.string() + " could not be used (" + reason +
                       ") nor moved aside (" + aside.error + "); nothing will be saved over it";
    }
}

std::string SaveFile::GetBytes() const {
    return SaveFileCodec::Encode(_contents);
}

StorageResult SaveFile::MergeBytes(std::string_view bytes) {
    auto decoded = SaveFileCodec::Decode(bytes);
    if (!decoded.contents) return StorageResult::Failure("save data not merged: " + decoded.error);
    for (auto& [key, entry] : *decoded.contents) _contents.insert_or_assign(key, std::move(entry));
    return StorageResult::Success();
}

StorageResult SaveFile::Sync() {
    if (!_mayWrite) {
        return StorageResult::Failure("save file not written: the unusable file " + _path.string() +
                                      " is still in the way");
    }
    return AtomicFile::WriteAtomically(_path, GetBytes());
}

}  // namespace platform
