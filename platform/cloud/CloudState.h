#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/cloud/SavedGameTypes.h"

namespace platform {

// This park's side of the cloud, in "cloud-state.txt" in its data folder: its writer id (drawn at random the
// first time) and, per slot, the version it last read or wrote. A slot whose version differs was written by
// someone else since. Unknown lines are passed over, so older builds read a newer state file.
struct CloudState {
    static constexpr const char* FileName = "cloud-state.txt";

    std::string writer;
    // The park this data folder plays on the leaderboard, when it is not its own: after loading a copy that
    // another park wrote, the two play one park, which stands on the board once.
    std::string park;
    std::map<std::string, std::string> seen;
    // Per slot, another park's newer version that stayed in the cloud when this park saved: the player was
    // told, and a save over it keeps it beside the local save.
    std::map<std::string, std::string> declined;

    // The state of `folder`; without a usable file a fresh writer id is drawn and written at once.
    static CloudState Load(const std::filesystem::path& folder);
    bool Save(const std::filesystem::path& folder) const;

    static std::string RandomToken();

    std::string ParkId() const { return park.empty() ? writer : park; }
    // The id a slot's copy stands under on the leaderboard.
    static std::string ParkOf(const SavedGameMetadata& slot) { return slot.park.empty() ? slot.writer : slot.park; }
};

}  // namespace platform
