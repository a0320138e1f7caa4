#include "platform/cloud/FolderSlotStorage.h"

#include <system_error>

#include "platform/cloud/WebDavSlotStorage.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

SavedGameAnswer Missing(const fs::path& folder) {
    return SavedGameAnswer::Failure(SavedGameStatus::BadInputError,
                                    "the cloud folder " + folder.string() + " does not exist");
}

}  // namespace

SavedGameAnswer FolderSlotStorage::Check() {
    // The error_code overload does not throw; a folder that cannot be examined is reported as
    // missing.
    std::error_code error;
    return fs::is_directory(_folder, error) ? SavedGameAnswer::Success() : Missing(_folder);
}

SlotStorage::ReadResult FolderSlotStorage::Read(std::string_view name) {
    ReadResult result;
    result.answer = Check();
    if (!result.answer.ok()) return result;
    const fs::path path = _folder / fs::path(std::string(name));
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // Checked before reading, so an oversized file is never loaded; one of exactly `_maxBytes`
    // passes. An error here is passed over because ReadAll() below meets the same path and tells
    // missing from unreadable.
    if (!error && size > _maxBytes) {
        result.answer = SavedGameAnswer::Failure(SavedGameStatus::BadInputError,
                                                 "the cloud folder holds far more than a save file");
        return result;
    }
    AtomicFile::ReadResult read = AtomicFile::ReadAll(path);
    // A missing file is no failure: the answer stays ok, and the caller looks at `missing`.
    result.missing = read.missing();
    if (read.ok()) result.bytes = std::move(read.bytes);
    else if (!read.missing())
        result.answer = SavedGameAnswer::Failure(SavedGameStatus::InternalError, read.error);
    return result;
}

SavedGameAnswer FolderSlotStorage::WriteWhole(std::string_view name, std::string_view bytes) {
    SavedGameAnswer answer = Check();
    if (!answer.ok()) return answer;
    const StorageResult written = AtomicFile::WriteAtomically(_folder / fs::path(std::string(name)), bytes);
    return written ? SavedGameAnswer::Success()
                   : SavedGameAnswer::Failure(SavedGameStatus::InternalError, written.error);
}

SlotStorage::ListResult FolderSlotStorage::List(std::string_view folder) {
    ListResult result;
    result.answer = Check();
    if (!result.answer.ok()) return result;
    std::error_code error;
    // A subfolder that cannot be opened, such as one not made yet, ends the loop at once and gives
    // an empty list with an ok answer.
    for (fs::directory_iterator entry(_folder / fs::path(std::string(folder)), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) result.names.push_back(entry->path().filename().string());
    }
    return result;
}

SavedGameAnswer FolderSlotStorage::Remove(std::string_view name) {
    SavedGameAnswer answer = Check();
    if (!answer.ok()) return answer;
    std::error_code error;
    fs::remove(_folder / fs::path(std::string(name)), error);
    return error ? SavedGameAnswer::Failure(SavedGameStatus::InternalError, error.message()) : SavedGameAnswer::Success();
}

std::unique_ptr<SlotStorage> SlotStorage::For(const CloudRemote& remote, const WebDavClient::Limits& limits,
                                              const std::atomic<bool>* cancelled) {
    // Null comes back exactly when Problem() has something to say, kind None included, so only
    // WebDAV is left at the end. The deadline and `cancelled` reach the WebDAV client alone.
    if (remote.Problem()) return nullptr;
    if (remote.kind == CloudRemote::Kind::Folder)
        return std::make_unique<FolderSlotStorage>(remote.address, limits.maxBodyBytes);
    return std::make_unique<WebDavSlotStorage>(
        WebDavClient(remote.address, remote.user, remote.password, limits, cancelled));
}

}  // namespace platform
