#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a typed name becomes before it is kept. Names are kept as typed (any script, emoji, spaces), except
// that control characters (line breaks, tabs, escapes) are dropped, since they would break the HUD's one
// line; a text that is not valid UTF-8 is refused, so the save file and the HUD never hold broken text.
class PlayerName {
public:
    static constexpr int kLimit = 40;  // characters a name may have, as the name input takes them

    // The name to keep, or nothing when `typed` is not valid UTF-8.
    static std::optional<std::string> Clean(std::string_view typed);
    // A name read back from a save or a cloud copy, which anyone may have edited: cleaned as a typed name
    // and cut to kLimit characters; nothing when it is not valid UTF-8.
    static std::optional<std::string> Stored(std::string_view stored);
};
