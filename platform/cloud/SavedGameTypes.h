#pragma once

#include <cstdint>
#include <string>

namespace platform {

// How a saved-games call ended. Every failure comes with a reason the player can read.
enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

struct SavedGameAnswer {
    SavedGameStatus status = SavedGameStatus::InternalError;
    std::string reason;  // why, when not Success

    bool ok() const { return status == SavedGameStatus::Success; }
    static SavedGameAnswer Success() { return {SavedGameStatus::Success, {}}; }
    static SavedGameAnswer Failure(SavedGameStatus status, std::string reason) { return {status, std::move(reason)}; }
};

// What the slot holds, apart from its bytes. `savedAt` is the real moment of the save (UTC milliseconds), so
// copies from machines in different time zones compare fairly; `playedTime` is the play time in milliseconds.
struct SavedGameMetadata {
    std::string name;
    bool exists = false;  // false for a slot never written
    std::string version;  // a fresh random token for every commit
    std::string writer;   // the park (data folder) that wrote it
    std::string park;     // the park's id on the leaderboard; empty in older slots, which mean the writer
    int64_t savedAt = 0;
    int64_t playedTime = 0;
    std::string description;
    bool conflict = false;     // another park wrote the slot since this park last saw it
    bool writtenHere = false;  // this park wrote the copy in the slot
};

// What a commit writes besides the bytes.
struct SavedGameUpdate {
    int64_t savedAt = 0;
    int64_t playedTime = 0;
    std::string description;
};

// Which copy wins when another park wrote the slot since this one last saw it.
enum class ConflictStrategy { UseMostRecentlySaved, UseLongestPlaytime };
// The desktop remotes keep no cache, so both read the remote itself.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

}  // namespace platform
