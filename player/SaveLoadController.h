#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/SavedGames.h"
#include "platform/savefile/SaveFile.h"
#include "player/ESaveType.h"
#include "tables/Singleton.h"

// Owns the open save file and writes the player's record into it group by group. Reached as
// Singleton<SaveLoadController>::Instance(); main thread only.
//
// The file is "myfile.es3" in the data folder, opened the first time it is needed. SavePlayer changes only
// the contents in memory; whoever decides that the progress must reach storage calls file().Sync().
class SaveLoadController {
    friend class Singleton<SaveLoadController>;

public:
    static constexpr std::string_view kFileName = "myfile.es3";

    SaveLoadController(const SaveLoadController&) = delete;
    SaveLoadController& operator=(const SaveLoadController&) = delete;

    platform::SaveFile& file();

    // Opens the save file of `folder` in place of the one held; what the held file had not synchronised is
    // dropped. For a data folder chosen after the first use, and for tests that keep their saves apart.
    void Open(const std::filesystem::path& folder);

    // Writes the keys of `type`'s group from the current record and tables, each replacing its previous
    // value. A table that is not loaded writes nothing, so it cannot blank the progress saved for it.
    void SavePlayer(ESaveType type);

    // Why the file in storage could not be used when it was opened, once: the main scene takes it to tell the
    // player that the game started from a new record. Nothing when the file was fine or it was already taken.
    std::optional<std::string> TakeLoadProblem();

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

protected:
    SaveLoadController() = default;

private:
    std::unique_ptr<platform::SaveFile> _file;
    std::optional<std::string> _problemToTell;
    CloudReport _cloudReport;

    bool BeginCloud(std::function<void(bool)> complete);
    void FinishCloud(const platform::SavedGameAnswer& answer);
    void CommitOpened(const platform::SavedGameMetadata& slot);
    void MergeLoaded(const platform::SavedGameMetadata& slot, const std::string& bytes);
    std::filesystem::path KeepBeside(const std::string& label, int64_t moment, const std::string& bytes);
};
