#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/SavedGameTypes.h"

namespace platform {

// A saved-games slot as one file, so that its description and its bytes always travel together:
//
//   tuskara-slot 1
//   version=9f0c...
//   writer=3a61...
//   park=3a61...      (the park's id on the leaderboard, when it is not the writer's; older slots lack it)
//   savedAt=1798156800000
//   playedTime=5400000
//   description=Saved game at 2026-12-24 23:00:00 UTC
//   length=1234
//
//   <exactly `length` bytes of the save file>
//
// A file that does not start so, or whose bytes are not exactly `length` long (cut short in transit, or
// something else appended), is not a slot of this game.
struct SlotFile {
    SavedGameMetadata meta;
    std::string bytes;

    static std::string Write(const SavedGameMetadata& meta, std::string_view bytes);
    // The slot, or nothing with `why` set.
    static std::optional<SlotFile> Parse(std::string_view text, std::string& why);
    // A slot of this game in a format other than this one (a newer build's), which this build cannot read.
    static bool IsOtherVersion(std::string_view text);
};

}  // namespace platform
