#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/savefile/SaveEntry.h"

namespace platform {

// Turns save-file contents into the bytes kept on disk and in the cloud slot, and back. The encoding is
// described at the top of SaveFileCodec.cpp.
class SaveFileCodec {
public:
    static constexpr int FormatVersion = 1;

    struct DecodeResult {
        std::optional<SaveContents> contents;  // present when the bytes were understood
        std::string error;                     // why not, otherwise
    };

    static std::string Encode(const SaveContents& contents);
    // Never throws and never recurses with the input: any bytes, however hostile, give contents or an error.
    static DecodeResult Decode(std::string_view bytes);
};

}  // namespace platform
