// The cloud half of SaveLoadController: copying the save file to the saved-games slot and back.
#include <cstdio>
#include <ctime>

#include "platform/Log.h"
#include "platform/cloud/SavedGames.h"
#include "platform/engine/Clock.h"
#include "platform/savefile/SaveFileCodec.h"
#include "platform/storage/AtomicFile.h"
#include "player/DataManager.h"
#include "player/RecordReset.h"
#include "player/SaveLoadController.h"

namespace {

using platform::SavedGameAnswer;
using platform::SavedGameMetadata;
using platform::SavedGames;
using platform::SavedGameStatus;

// Saving and loading open the slot with the same settings, so a conflict between copies is settled
// by one rule in both directions.
constexpr auto kStrategy = platform::ConflictStrategy::UseMostRecentlySaved;
constexpr auto kSource = platform::DataSource::ReadCacheOrNetwork;

// "20261224-230000" for file names, "2026-12-24 23:00:00 UTC" for people; always the real UTC moment, so
// saves from machines in different time zones read the same.
std::string UtcText(int64_t milliseconds, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // The longer of the two formats in use needs 24 bytes: 23 characters and the terminator.
    // strftime returns 0 and leaves the buffer unspecified when the text does not fit, so a longer
    // format needs a larger buffer.
    char text[40];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// Only a park is worth keeping as "the other copy": bytes that are no save of this game (garbage in the slot)
// are not. A save of a newer format is a park this build cannot read, and is kept.
bool IsSave(const std::string& bytes) {
    if (platform::SlotFile::IsOtherVersion(bytes)) return true;
    const auto decoded = platform::SaveFileCodec::Decode(bytes);
    return decoded.contents.has_value() || decoded.newerFormat;
}

}  // namespace

// The held callback marks an operation as running until FinishCloud takes it out. After a true
// return each path must therefore end in FinishCloud, or later operations stay refused.
bool SaveLoadController::BeginCloud(std::function<void(bool)> complete) {
    if (!SavedGames::Current().IsSignedIn()) return false;
    if (Complete) {
        // Another cloud operation still runs: refuse this one rather than lose the first one's answer.
        _cloudReport = {SavedGameStatus::InternalError, "another cloud operation is still running", {}, false};
        if (complete) complete(false);
        return false;
    }
    Complete = std::move(complete);
    _cloudReport = {};
    return true;
}

void SaveLoadController::FinishCloud(const SavedGameAnswer& answer) {
    if (!answer.ok()) {
        _cloudReport.status = answer.status;
        _cloudReport.reason = answer.reason;
        platform::Log::Warning("Cloud save failed: " + answer.reason);
    }
    // Emptied before the call, so the callback may itself start the next cloud operation without
    // being refused.
    auto complete = std::exchange(Complete, nullptr);
    // A commit that went through but left the newer cloud copy in place still counts as false for
    // the caller.
    if (complete) complete(answer.ok() && !_cloudReport.cloudKeptNewer);
}

void SaveLoadController::SaveToCloud(std::function<void(bool)> complete) {
    if (!BeginCloud(std::move(complete))) return;
    // The lambda holds `this`, so the controller has to live until the answer arrives.
    SavedGames::Current().Open(kSlotName, kSource, kStrategy, [this](SavedGameAnswer answer, SavedGameMetadata slot) {
        if (!answer.ok()) return FinishCloud(answer);
        CommitOpened(slot);
    });
}

void SaveLoadController::CommitOpened(const SavedGameMetadata& slot) {
    const int64_t now = platform::Clock::NowMilliseconds();
    platform::SavedGameUpdate update;
    update.savedAt = now;
    update.playedTime = int64_t{Singleton<DataManager>::Instance().USER.connectionsec.Value()} * 1000;
    update.description = "Saved game at " + UtcText(now, "%Y-%m-%d %H:%M:%S UTC");
    SavedGames::Current().CommitUpdate(slot, update, file().GetBytes(), [this](SavedGames::CommitResult result) {
        if (result.answer.ok() && result.keptTheirs) {
            _cloudReport.cloudKeptNewer = true;
            _cloudReport.reason = "the cloud holds a newer save from another park (" + result.slot.description +
                                  "); load it, or save again to replace it";
        }
        if (result.answer.ok() && result.losing && IsSave(result.losing->bytes)) {
            _cloudReport.keptCopy = KeepBeside("cloud", result.losing->meta.savedAt, result.losing->bytes);
        }
        const bool written = result.answer.ok() && !result.keptTheirs;
        if (written) platform::Log::Info("Save Success");
        FinishCloud(result.answer);
        if (written) _cloudSaved.OnNext(platform::Unit{});
    });
}

void SaveLoadController::LoadFromCloud(std::function<void(bool)> complete) {
    if (!BeginCloud(std::move(complete))) return;
    SavedGames::Current().Open(kSlotName, kSource, kStrategy, [this](SavedGameAnswer answer, SavedGameMetadata slot) {
        if (!answer.ok()) return FinishCloud(answer);
        SavedGames::Current().ReadBinaryData(slot, [this, slot](SavedGameAnswer read, std::string bytes) {
            if (!read.ok()) return FinishCloud(read);
            MergeLoaded(slot, bytes);
        });
    });
}

void SaveLoadController::MergeLoaded(const SavedGameMetadata& slot, const std::string& bytes) {
    // Another park's copy may lack progress made here: the local contents are kept first.
    std::filesystem::path kept;
    if (!slot.writtenHere) kept = KeepBeside("before-load", platform::Clock::NowMilliseconds(), file().GetBytes());
    const platform::StorageResult merged = file().MergeBytes(bytes);
    if (!merged) {
        std::error_code ignored;
        if (!kept.empty()) std::filesystem::remove(kept, ignored);  // nothing changed, so nothing to keep
        return FinishCloud(SavedGameAnswer::Failure(SavedGameStatus::BadInputError,
                                                    "the cloud copy is not a save file (" + merged.error + ")"));
    }
    _cloudReport.keptCopy = kept;
    if (!slot.writtenHere) SavedGames::Current().TookCopy(slot);
    User& user = Singleton<DataManager>::Instance().USER;
    ResetRecord(user);
    user.LoadData([] { Singleton<DataManager>::Instance().SetPaymentData(); });
    // The copy's park was running until it was saved: its time away counts from then, not from whenever it
    // last left, or the takings collected before that save would be offered again.
    if (slot.savedAt > user.offlinetime.Value()) {
        user.offlinetime.SetValue(slot.savedAt);
        SavePlayer(ESaveType::CloseType);
    }
    const platform::StorageResult synced = SyncNow();
    if (!synced) platform::Log::Warning("The loaded park is in memory but not yet on disk: " + synced.error);
    FinishCloud(SavedGameAnswer::Success());
}

// Writes `bytes` beside the save file as "myfile.es3.<label>-YYYYMMDD-HHMMSS" (adding "-1", "-2" ... when
// taken); the path, or an empty one when it could not be written (which is logged).
std::filesystem::path SaveLoadController::KeepBeside(const std::string& label, int64_t moment,
                                                     const std::string& bytes) {
    const std::filesystem::path base =
        file().Path().string() + "." + label + "-" + UtcText(moment > 0 ? moment : platform::Clock::NowMilliseconds(), "%Y%m%d-%H%M%S");
    std::filesystem::path path = base;
    // Each number is put on `base`, so with the plain name and "-1" taken the path ends in "-2",
    // not "-1-2", and no earlier copy is overwritten.
    for (int n = 1; std::filesystem::exists(path); ++n) path = base.string() + "-" + std::to_string(n);
    const platform::StorageResult written = platform::AtomicFile::WriteAtomically(path, bytes);
    if (written) return path;
    platform::Log::Warning("The other copy of the park could not be kept: " + written.error);
    return {};
}
