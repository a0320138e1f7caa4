#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

protected:
    SaveLoadController() = default;

private:
    std::unique_ptr<platform::SaveFile> _file;
    std::optional<std::string> _problemToTell;
};
