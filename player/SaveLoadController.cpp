#include "player/SaveLoadController.h"

#include <utility>

#include "platform/Log.h"
#include "platform/engine/Clock.h"
#include "platform/storage/DataPaths.h"
#include "player/DataManager.h"
#include "player/RecordWriter.h"
#include "player/SaveKeys.h"
#include "tables/TableManager.h"

namespace {

// The groups that change only when the player pays for something or collects it; the others also change
// with play itself (ticket income, quest and milestone counts, the bus screen and shop cells redrawing).
bool PaidOrCollected(ESaveType type) {
    switch (type) {
        case ESaveType::Items:
        case ESaveType::FieldShop:
        case ESaveType::Billing:
        case ESaveType::CloseType:
        case ESaveType::DoubleGold:
        case ESaveType::DiamondUpgrade:
        case ESaveType::AdBilling:
        case ESaveType::Roulette:
        case ESaveType::Name: return true;
        default: return false;
    }
}

}  // namespace

platform::SaveFile& SaveLoadController::file() {
    if (!_file) Open(platform::DataPaths::DataFolder());
    return *_file;
}

void SaveLoadController::Open(const std::filesystem::path& folder) {
    _writer.Wait();
    _latestRecorded = ++_writesStarted;  // what the old file's writes report no longer concerns anyone
    _file = std::make_unique<platform::SaveFile>(folder / kFileName, TUSKARA_VERSION);
    _problemToTell = _file->LoadProblem();
    if (_problemToTell) platform::Log::Warning(*_problemToTell);
    _resetKeys.clear();
    _leavingTimeHeld = false;  // the record must be loaded from the new file, which holds it again
    _changed = _urgent = false;
    _changedSince.reset();
    _storedFrom.reset();
    _writeProblem.reset();
}

void SaveLoadController::SavePlayer(ESaveType type) {
    RecordWriter(file(), Singleton<DataManager>::Instance().USER, Singleton<TableManager>::Instance())
        .Write(type);
    _changed = true;
    _urgent = _urgent || PaidOrCollected(type);
}

std::optional<std::string> SaveLoadController::TakeLoadProblem() {
    file();  // opening is what finds the problem
    return std::exchange(_problemToTell, std::nullopt);
}

void SaveLoadController::NoteResetKeys(std::vector<std::string> keys) {
    _resetKeys = std::move(keys);
}

std::optional<SaveLoadController::ResetReport> SaveLoadController::TakeResetReport() {
    if (_resetKeys.empty()) return std::nullopt;
    ResetReport report;
    for (const std::string& key : _resetKeys) report.keys += (report.keys.empty() ? "" : ", ") + key;
    const auto kept = file().KeepOriginalAside();
    report.keptAs = kept.ok ? kept.path.string() : kept.error;
    report.kept = kept.ok;
    _resetKeys.clear();
    return report;
}

void SaveLoadController::RecordLeavingTime(int64_t now) {
    auto& leftAt = Singleton<DataManager>::Instance().USER.offlinetime;
    if (_leavingTimeHeld || now <= leftAt.Value()) return;
    leftAt.SetValue(now);
    file().Save<int64_t>(SaveKeys::offlinetime, now);
    _changed = true;
}

void SaveLoadController::RestartLeavingTime(int64_t now) {
    _leavingTimeHeld = false;
    RecordLeavingTime(now);
    SavePlayer(ESaveType::CloseType);
    SyncNow();
}

void SaveLoadController::SyncSoon() {
    _changed = true;
    _urgent = true;
}

void SaveLoadController::Tick(double now) {
    _lastTick = now;
    if (!_changed) return;
    if (!_changedSince) _changedSince = now;
    // A payment or a collection is in storage before the next frame: on a busy disk a write on the worker can
    // take longer than a player takes to quit, and a kill then would take the purchase back.
    if (_urgent) {
        RecordLeavingTime(platform::Clock::NowMilliseconds());
        SyncNow();
        return;
    }
    if (_writer.Busy()) return;
    if (now - *_changedSince >= kSyncDelaySeconds) StartBackgroundSync(now);
}

// The snapshot is a copy of the contents; encoding and flushing happen on the worker. Each regular write is
// also a moment the park was still running, so it goes in as the leaving time.
void SaveLoadController::StartBackgroundSync(double now) {
    RecordLeavingTime(platform::Clock::NowMilliseconds());
    auto snapshot = std::make_shared<const platform::SaveFile::Snapshot>(file().TakeSnapshot());
    _changed = _urgent = false;
    _changedSince.reset();
    const uint64_t write = ++_writesStarted;
    _writer.Start([snapshot] { return platform::SaveFile::Write(*snapshot); },
                  [this, write, now](const platform::StorageResult& result) { Record(result, write, now); });
}

platform::StorageResult SaveLoadController::SyncNow() {
    _writer.Wait();
    const auto snapshot = file().TakeSnapshot();
    _changed = _urgent = false;
    _changedSince.reset();
    const uint64_t write = ++_writesStarted;
    platform::StorageResult result = platform::SaveFile::Write(snapshot);
    Record(result, write, _lastTick);
    return result;
}

SaveLoadController::Progress SaveLoadController::WriteProgress() const {
    return {_storedFrom, _changedSince, _latestRecorded < _writesStarted};
}

void SaveLoadController::Record(const platform::StorageResult& result, uint64_t write, double takenAt) {
    if (write <= _latestRecorded) return;
    _latestRecorded = write;
    if (result) {
        _storedFrom = takenAt;
        _writeProblem.reset();
        return;
    }
    // What failed to reach storage is written again with the next try.
    _changed = true;
    const bool newlyFailing = !_writeProblem.has_value();
    _writeProblem = result.error;
    platform::Log::Error("The park could not be saved: " + result.error);
    if (newlyFailing) _syncFailed.OnNext(result.error);
}
