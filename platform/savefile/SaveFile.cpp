#include "platform/savefile/SaveFile.h"

namespace platform {

SaveFile::SaveFile(std::filesystem::path path, std::string writtenBy)
    : _path(std::move(path)), _writtenBy(std::move(writtenBy)) {
    Open();
}

void SaveFile::Open() {
    AtomicFile::RemoveLeftovers(_path);
    auto read = AtomicFile::ReadAll(_path, SaveFileCodec::MaxBytes);
    if (read.missing()) return;
    if (!read.ok()) return KeepUnusableFileAside(read.error);
    auto decoded = SaveFileCodec::Decode(read.bytes);
    // Tested before the contents, because a newer format also comes back without them and would
    // otherwise be moved aside as unusable.
    if (decoded.newerFormat) {
        _newerFormat = "save file " + _path.string() + " cannot be used: " + decoded.error;
        return;
    }
    if (!decoded.contents) return KeepUnusableFileAside(decoded.error);
    _contents = std::move(*decoded.contents);
    _unreadable = std::move(decoded.unreadable);
    _originalBytes = std::move(read.bytes);
    // Needs _originalBytes, set just above: without them KeepOriginalAside fails early and records
    // no hold.
    if (!_unreadable.empty()) KeepOriginalAside();
}

void SaveFile::KeepUnusableFileAside(const std::string& reason) {
    const auto aside = AtomicFile::SetAside(_path);
    if (aside.ok) {
        _setAsideAs = aside.path;
        _loadProblem = "save file " + _path.string() + " could not be used (" + reason +
                       "); it was kept as " + aside.path.string() + " and the game starts from an empty save";
    } else {
        _heldBack = HeldBack{HeldBack::Why::Unmovable, aside.error};
        _loadProblem = "save file " + _path.string() + " could not be used (" + reason +
                       ") nor moved aside (" + aside.error + "); nothing will be saved over it";
    }
}

AtomicFile::SetAsideResult SaveFile::KeepOriginalAside() {
    if (_keptAside.ok) return _keptAside;
    // An Unmovable hold never gets past here, since its file's bytes were not stored, so the reset
    // below lifts only CopyNotKept.
    if (!_originalBytes) return {false, {}, "the save file " + _path.string() + " was not read"};
    // On failure the bytes stay in memory, so a later call can try again; success frees them and
    // lifts the hold.
    _keptAside = AtomicFile::KeepCopyAside(_path, *_originalBytes);
    if (_keptAside.ok) {
        _originalBytes.reset();
        _heldBack.reset();
    } else {
        // Writing over the only whole copy of what could not be read would lose it for good.
        _heldBack = HeldBack{HeldBack::Why::CopyNotKept, _keptAside.error};
    }
    return _keptAside;
}

std::string SaveFile::GetBytes() const {
    return SaveFileCodec::Encode(_contents, _writtenBy);
}

StorageResult SaveFile::MergeBytes(std::string_view bytes) {
    auto decoded = SaveFileCodec::Decode(bytes);
    if (!decoded.contents) return StorageResult::Failure("save data not merged: " + decoded.error);
    // Merged bytes replace what the player has here, so a copy with a key it cannot read is refused whole.
    if (!decoded.unreadable.empty())
        return StorageResult::Failure("save data not merged: " + decoded.unreadable.front().reason);
    // Reached only after both checks, so a refusal leaves _contents untouched. With a=1, b=2 here
    // and b=3, c=4 in the bytes, the result is a=1, b=3, c=4, in memory until Sync.
    for (auto& [key, entry] : *decoded.contents) _contents.insert_or_assign(key, std::move(entry));
    return StorageResult::Success();
}

std::string SaveFile::RefusalText(const HeldBack& held) const {
    const std::string file = _path.string();
    const std::string folder = _path.parent_path().string();
    if (held.why == HeldBack::Why::Unmovable)
        return "save file not written: " + file + " could be neither read nor moved aside (" + held.error +
               "), so the game leaves it as it is; move it out of " + folder +
               " (or make it readable) and start the game again to save your park";
    return "save file not written: some values in " + file + " could not be read and no copy of it could be kept (" +
           held.error + "), so the game does not write over it; make room in " + folder +
           " (or let the game write there) and start the game again to save your park";
}

SaveFile::Snapshot SaveFile::TakeSnapshot() const {
    Snapshot snapshot{_path, {}, _writtenBy, std::nullopt};
    if (_newerFormat) {
        snapshot.refusal = "save file not written: " + *_newerFormat;
        return snapshot;
    }
    if (_heldBack) {
        snapshot.refusal = RefusalText(*_heldBack);
        return snapshot;
    }
    // Copied only when writing is allowed; a refused snapshot carries empty contents, which is why
    // Write must look at the refusal first.
    snapshot.contents = _contents;
    return snapshot;
}

StorageResult SaveFile::Write(const Snapshot& snapshot) {
    if (snapshot.refusal) return StorageResult::Failure(*snapshot.refusal);
    return AtomicFile::WriteAtomically(snapshot.path, SaveFileCodec::Encode(snapshot.contents, snapshot.writtenBy));
}

StorageResult SaveFile::Sync() {
    return Write(TakeSnapshot());
}

}  // namespace platform
