#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// An 8-bit-per-channel colour with alpha.
struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }

    // Reads "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white" ...), in any letter case.
    static std::optional<Color> FromMarkup(std::string_view value);

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
