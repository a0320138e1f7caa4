#pragma once

#include <optional>
#include <string>

#include "platform/art/Color.h"

namespace platform {

// A stretch of a text drawn in one style. An empty size or colour means the text's own.
struct TextRun {
    std::string text;
    std::optional<int> size;
    std::optional<Color> color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace platform
