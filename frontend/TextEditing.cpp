#include "frontend/TextEditing.h"

#include <cstdint>

namespace frontend {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at `at` and its code point, or 0 when the bytes there are not
// one (a stray continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
size_t Character(const std::string& text, size_t at, uint32_t& point) {
    struct Lead {
        unsigned char first, last;  // the lead bytes of this length
        size_t length;
        uint32_t least;  // the smallest code point this length may carry
        unsigned char bits;
    };
    static constexpr Lead kLeads[] = {{0x00, 0x7F, 1, 0, 0x7F},
                                      {0xC2, 0xDF, 2, 0x80, 0x1F},
                                      {0xE0, 0xEF, 3, 0x800, 0x0F},
                                      {0xF0, 0xF4, 4, 0x10000, 0x07}};
    const auto lead = static_cast<unsigned char>(text[at]);
    const Lead* kind = nullptr;
    for (const Lead& candidate : kLeads)
        if (lead >= candidate.first && lead <= candidate.last) kind = &candidate;
    if (kind == nullptr || at + kind->length > text.size()) return 0;
    const size_t length = kind->length;
    const uint32_t least = kind->least;
    point = lead & kind->bits;
    for (size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte)) return 0;
        point = (point << 6) | (byte & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

bool IsControl(uint32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

}  // namespace

std::string WithoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!IsContinuation(byte)) break;  // the character's first byte is gone with the rest
    }
    return text;
}

std::string PastableText(const std::string& text) {
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        uint32_t point = 0;
        const size_t length = Character(text, at, point);
        if (length == 0) {
            ++at;  // a broken byte is dropped alone; what follows may still be whole
            continue;
        }
        if (!IsControl(point)) kept.append(text, at, length);
        at += length;
    }
    return kept;
}

}  // namespace frontend
