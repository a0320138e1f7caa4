#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/savefile/SaveEntry.h"

namespace platform {

// Turns save-file contents into the bytes kept on disk and in the cloud slot, and back. The encoding and its
// formats are described at the top of SaveFileCodec.cpp.
class SaveFileCodec {
public:
    static constexpr int FormatVersion = 2;
    // No park comes near it (a large one is some tens of kilobytes); bytes beyond it are no save file.
    static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;

    // A key that was left out of the contents because its value could not be read, or a map key that lost
    // some of its entries for that reason.
    struct UnreadableKey {
        std::string key;
        std::string reason;
        std::size_t droppedEntries = 0;  // 0: the whole key was left out
    };

    struct DecodeResult {
        std::optional<SaveContents> contents;  // present when the bytes are a save file this game can read
        std::string error;                     // why not, otherwise
        bool newerFormat = false;              // the bytes are a save of a format this build does not know
        std::vector<UnreadableKey> unreadable;
        std::string writtenBy;                 // the game version that wrote them; empty when unknown
    };

    // `writtenBy` names this build in the file, so a later or earlier build can say who wrote it.
    static std::string Encode(const SaveContents& contents, std::string_view writtenBy = {});
    // Never throws and never recurses with the input: any bytes, however hostile, give contents or an error.
    // One value that cannot be read costs only its own key (or map entry), never the whole file.
    static DecodeResult Decode(std::string_view bytes);

private:
    // No contents, only why.
    static DecodeResult Refused(std::string error);
};

}  // namespace platform
