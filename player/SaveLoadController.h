#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/SavedGames.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/savefile/SaveFile.h"
#include "platform/storage/BackgroundWriter.h"
#include "player/ESaveType.h"
#include "holders/Singleton.h"

// Owns the open save file, writes the player's record into it group by group, and brings it to storage.
// Reached as Singleton<SaveLoadController>::Instance(); main thread only.
//
// The file is "myfile.es3" in the data folder, opened the first time it is needed. SavePlayer changes the
// contents in memory; Tick, called every frame of the main scene, then writes them to storage: on a worker
// thread kSyncDelaySeconds after the first change not yet written, or on this thread at the next frame after
// anything the player paid for or collected (SyncSoon, and the groups that only change that way), so a kill
// right after a purchase cannot take it back. At most one write is in flight; changes made meanwhile go with
// the next. SyncNow writes at once and waits, for leaving and quitting.
class SaveLoadController {
    friend class Singleton<SaveLoadController>;

public:
    static constexpr std::string_view kFileName = "myfile.es3";
    // Game seconds between a change and its write to storage, at most (ticket income comes every few seconds,
    // so this bounds what a crash can cost to about one ticket).
    static constexpr double kSyncDelaySeconds = 2.0;

    SaveLoadController(const SaveLoadController&) = delete;
    SaveLoadController& operator=(const SaveLoadController&) = delete;

    platform::SaveFile& file();

    // Opens the save file of `folder` in place of the one held, after the write in flight has finished; what
    // the held file had not synchronised is dropped. For a data folder chosen after the first use, and for
    // tests that keep their saves apart.
    void Open(const std::filesystem::path& folder);

    // Writes the keys of `type`'s group from the current record and tables, each replacing its previous
    // value. A table that is not loaded writes nothing, so it cannot blank the progress saved for it.
    void SavePlayer(ESaveType type);

    // Why the file in storage could not be used when it was opened, once: the main scene takes it to tell the
    // player that the game started from a new record. Nothing when the file was fine or it was already taken.
    std::optional<std::string> TakeLoadProblem();
    // The keys that loading reset to their starting values, kept for the player to be told once.
    void NoteResetKeys(std::vector<std::string> keys);
    // The reset keys, comma-separated, and where the original file was kept, once. When no copy could be kept
    // (a full disk), `kept` is false and `keptAs` says why.
    struct ResetReport {
        std::string keys;
        std::string keptAs;
        bool kept = true;
    };
    std::optional<ResetReport> TakeResetReport();

    // Payments and collections: written at the next Tick, on this thread, rather than after the delay.
    void SyncSoon();
    // Starts a background write when one is due and none is in flight; `now` is the game time in seconds.
    void Tick(double now);
    // Writes the contents now, on this thread, after the write in flight has finished.
    platform::StorageResult SyncNow();
    // A write was started and its result has not come back yet.
    bool SyncInFlight() const { return _writer.Busy(); }
    // Changes saved into the file that no finished write has taken yet.
    bool HasUnsyncedChanges() const { return _changed; }
    // Where the writes stand, for a watcher of a long run, in the game times Tick is given: the moment whose
    // contents the newest write in storage holds, the oldest change no write has taken yet, and whether a
    // write has been started whose result has not come back.
    struct Progress {
        std::optional<double> storedFrom;
        std::optional<double> unsavedSince;
        bool writing = false;
    };
    Progress WriteProgress() const;
    // The leaving time (`offlinetime`) is where the offline takings count from. From the moment the record is
    // loaded until the takings are collected (or the main scene finds none to offer) it is held as loaded, so
    // the takings wait whatever happens meanwhile: a crash, a quit, a focus loss. Once released, every regular
    // write and every leaving records the moment, so a crash never counts played time as time away. It never
    // moves backwards: a clock set back counts no time away and pays nothing.
    void HoldLeavingTime() { _leavingTimeHeld = true; }
    void ReleaseLeavingTime() { _leavingTimeHeld = false; }
    bool LeavingTimeHeld() const { return _leavingTimeHeld; }
    // Records `now` (UTC milliseconds) as the leaving time unless it is held or later already.
    void RecordLeavingTime(int64_t now);
    // The takings were collected: counting starts again at `now`, and that reaches storage before this returns.
    void RestartLeavingTime(int64_t now);

    // Why the latest write failed; nothing once one succeeds again.
    const std::optional<std::string>& WriteProblem() const { return _writeProblem; }
    // Told the reason each time writing starts to fail (not again for every retry while it keeps failing).
    const platform::Subject<std::string>& SyncFailed() const { return _syncFailed; }

    // The cloud copy of the save file: the slot "SaveData" of the saved-games service. One operation runs at a
    // time; `Complete` is the one in progress.
    static constexpr const char* kSlotName = "SaveData";
    std::function<void(bool)> Complete;

    // What the last cloud operation has to tell the player beyond success or failure.
    struct CloudReport {
        platform::SavedGameStatus status = platform::SavedGameStatus::Success;
        std::string reason;                   // why it failed, in the service's words
        std::filesystem::path keptCopy;       // where another copy was kept so that nothing is lost
        bool cloudKeptNewer = false;          // another park's newer save stayed in the cloud
    };
    const CloudReport& LastCloudReport() const { return _cloudReport; }

    // Copies the save file (what is in memory, synchronised or not) to the slot. A slot that another park
    // wrote since this one last saw it goes to the newer save (by the real UTC moment, then the play time);
    // a replaced copy is kept beside the local save. Nothing happens when the cloud is not signed in.
    void SaveToCloud(std::function<void(bool)> complete);
    // Copies the slot into the save file: every key of the cloud copy replaces the local one, keys only here
    // stay. Then the record is loaded again from the merged file and the file written to storage, so the
    // loaded park is what plays and what the next save writes. Bytes that are not a save of this game change
    // nothing. Nothing happens when the cloud is not signed in.
    void LoadFromCloud(std::function<void(bool)> complete);
    // Told after each cloud save that wrote the park to the slot (the leaderboard writes the park's score then).
    const platform::Subject<platform::Unit>& CloudSaved() const { return _cloudSaved; }

protected:
    SaveLoadController() = default;

private:
    void StartBackgroundSync(double now);
    void Record(const platform::StorageResult& result, uint64_t write, double takenAt);

    std::unique_ptr<platform::SaveFile> _file;
    std::optional<std::string> _problemToTell;
    CloudReport _cloudReport;
    platform::Subject<platform::Unit> _cloudSaved;

    bool BeginCloud(std::function<void(bool)> complete);
    void FinishCloud(const platform::SavedGameAnswer& answer);
    void CommitOpened(const platform::SavedGameMetadata& slot);
    void MergeLoaded(const platform::SavedGameMetadata& slot, const std::string& bytes);
    std::filesystem::path KeepBeside(const std::string& label, int64_t moment, const std::string& bytes);

    std::vector<std::string> _resetKeys;
    bool _leavingTimeHeld = false;
    bool _changed = false;                // since the last snapshot
    bool _urgent = false;                 // a payment or collection among the changes
    std::optional<double> _changedSince;  // game time at which Tick first saw the change
    uint64_t _writesStarted = 0;
    uint64_t _latestRecorded = 0;  // results of older writes than this arrive late and change nothing
    double _lastTick = 0.0;
    std::optional<double> _storedFrom;
    std::optional<std::string> _writeProblem;
    platform::Subject<std::string> _syncFailed;
    platform::BackgroundWriter _writer;
};
