#include "player/PlayerName.h"

#include <cstdint>

namespace {

// The code point starting at `at` and its length in bytes, or nothing for a byte sequence UTF-8 does not
// allow (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF, cut short).
struct Decoded {
    char32_t point;
    size_t length;
};

std::optional<Decoded> Decode(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return Decoded{lead, 1};
    size_t length = 0;
    char32_t point = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return Decoded{point, length};
}

bool IsControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::optional<std::string> PlayerName::Clean(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (size_t at = 0; at < typed.size();) {
        const auto decoded = Decode(typed, at);
        if (!decoded) return std::nullopt;
        if (!IsControl(decoded->point)) kept.append(typed.substr(at, decoded->length));
        at += decoded->length;
    }
    return kept;
}

std::optional<std::string> PlayerName::Stored(std::string_view stored) {
    std::optional<std::string> kept = Clean(stored);
    if (!kept) return kept;
    int characters = 0;
    for (size_t at = 0; at < kept->size(); ++at) {
        const bool starts = (static_cast<unsigned char>((*kept)[at]) & 0xC0) != 0x80;
        if (starts && ++characters > kLimit) {
            kept->resize(at);
            break;
        }
    }
    return kept;
}
