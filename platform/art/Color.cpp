#include "platform/art/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace platform {
namespace {

std::optional<uint8_t> HexByte(std::string_view two) {
    uint8_t value = 0;
    for (const char c : two) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        value = static_cast<uint8_t>(value * 16 + digit);
    }
    return value;
}

std::optional<Color> FromHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t i = 0; i * 2 < digits.size(); ++i) {
        const auto channel = HexByte(digits.substr(i * 2, 2));
        if (!channel) return std::nullopt;
        channels[i] = *channel;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> FromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> kNamed{{
        {"black", {0, 0, 0, 255}},       {"blue", {0, 0, 255, 255}},      {"cyan", {0, 255, 255, 255}},
        {"gray", {128, 128, 128, 255}},  {"green", {0, 128, 0, 255}},     {"grey", {128, 128, 128, 255}},
        {"magenta", {255, 0, 255, 255}}, {"orange", {255, 165, 0, 255}},  {"purple", {128, 0, 128, 255}},
        {"red", {255, 0, 0, 255}},       {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
    }};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, color] : kNamed) {
        if (known == lower) return color;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::FromMarkup(std::string_view value) {
    if (!value.empty() && value.front() == '#') return FromHex(value.substr(1));
    return FromName(value);
}

}  // namespace platform
