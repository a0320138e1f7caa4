#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/TextRun.h"

namespace platform {

// The markup the screens write into their texts: <size=N> and <color=...> (#RRGGBB, #RRGGBBAA or a colour
// name), each closed by </size> or </color> and nestable. A closing tag ends the innermost open tag of its
// own kind; a tag left open runs to the end. Anything else between angle brackets, and every malformed tag,
// is ordinary text, so a player-typed name with a "<" in it shows as typed.
class RichText {
public:
    // The styled runs in order; neighbouring runs of the same style are merged and empty runs left out.
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text a player reads, without the markup.
    static std::string PlainText(std::string_view markup);
};

}  // namespace platform
