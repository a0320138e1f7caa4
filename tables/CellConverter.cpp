/*
 * Turns cell text into integers and bools, raising CellConversionError with the text as it was
 * passed in when it does not fit. Both conversions trim blanks first and then accept only a text
 * that is used up completely. ToEnum uses the same trimming and reads members given by value
 * through ToInt32, so a change here also changes which enumeration cells load.
 */
#include "tables/CellConverter.h"

#include <charconv>
#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must already be lower case, since only `text` is folded; characters outside A to Z
// compare as they are.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) return false;
    }
    return true;
}

CellConversionError NotAnInteger(std::string_view text) {
    return CellConversionError("\"" + std::string(text) + "\" is not a 32-bit integer");
}

}  // namespace

std::string_view CellConverter::TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool CellConverter::StartsLikeNumber(std::string_view trimmed) {
    return !trimmed.empty() && (IsDigit(trimmed.front()) || trimmed.front() == '+' || trimmed.front() == '-');
}

int32_t CellConverter::ToInt32(std::string_view text) {
    std::string_view digits = TrimBlanks(text);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // from_chars would take a second sign itself, so the digits must start right after the one sign.
    if (digits.empty() || !IsDigit(digits.front())) throw NotAnInteger(text);

    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Tested before the range: on overflow from_chars still moves `end` past all the digits, so a
    // long number with a trailing letter is reported as no integer, not as out of range.
    if (end != digits.data() + digits.size()) throw NotAnInteger(text);
    // The negative side reaches one further: 2147483648 passes with a minus sign and fails without
    // one.
    const uint64_t limit = negative ? uint64_t{1} << 31 : std::numeric_limits<int32_t>::max();
    if (error == std::errc::result_out_of_range || magnitude > limit) {
        throw CellConversionError("\"" + std::string(text) + "\" is outside the 32-bit integer range");
    }
    // Negated in 64 bits, because a magnitude of 2147483648 does not fit int32_t until its sign is
    // applied.
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude))
                    : static_cast<int32_t>(magnitude);
}

bool CellConverter::ToBool(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (EqualsIgnoringCase(trimmed, "true")) return true;
    if (EqualsIgnoringCase(trimmed, "false")) return false;
    throw CellConversionError("\"" + std::string(text) + "\" is not a bool (True or False)");
}
