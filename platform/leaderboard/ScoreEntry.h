#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One park's line on the leaderboard, as the small text file each park keeps on the board
// ("leaderboard/<id>.score"):
//
//   tuskara-score 1
//   id=3a61f0c2d94b7e15a0c4e6f8b2d1a397
//   name=Savanna Park
//   score=1234.5
//   at=1798156800000
//
// `id` is the park's public writer id (the one its cloud slot carries too), never anything secret; `at` is the
// UTC moment the score was taken, in milliseconds. Keys this build does not know are passed over, so a later
// build can add some; a file of another format version, a missing or malformed id, score or moment, or a file
// larger than kMaxBytes is not an entry. The name is another park's text: whoever draws it must clean it.
struct ScoreEntry {
    static constexpr std::size_t kMaxBytes = 4096;
    static constexpr std::size_t kMaxIdLength = 64;

    std::string id;
    std::string name;
    double score = 0;
    int64_t at = 0;

    // Line breaks and other control bytes in the name are left out, so the file keeps its lines.
    static std::string Write(const ScoreEntry& entry);
    // The entry, or nothing with `why` set.
    static std::optional<ScoreEntry> Parse(std::string_view text, std::string& why);
    // Letters, digits and '-' only, 1 to kMaxIdLength of them, so an id is always a plain file name.
    static bool IsValidId(std::string_view id);
};

}  // namespace platform
