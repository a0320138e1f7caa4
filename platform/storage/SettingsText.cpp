/*
 * Turns a map of settings into text and back. Write puts the header first, then one line per entry
 * in the map's key order, with the key escaped and the value tagged by its type. Parse takes the
 * text apart line by line, splits each line at its first '=' and undoes the same steps. The
 * helpers report a bad part as nullopt, which Parse turns into one error with a line number, so a
 * caller gets either the full map or none.
 */
#include "platform/storage/SettingsText.h"

#include <charconv>
#include <system_error>

namespace platform {
namespace {

constexpr std::string_view kHeader = "tuskara-settings 1";
constexpr std::string_view kHex = "0123456789ABCDEF";

// Bytes from 0x80 up pass unescaped, so UTF-8 keys stay readable. '%' itself must be covered, or a
// key holding "%41" would come back as "A".
bool NeedsEscape(unsigned char c) {
    return c == '%' || c == '=' || c < 0x20 || c == 0x7F;
}

std::string EscapeKey(const std::string& key) {
    std::string escaped;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            escaped += '%';
            // One digit for each half of the byte: '=' is 0x3D and becomes "%3D". The unsigned
            // byte keeps both indices within 0 to 15.
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> UnescapeKey(std::string_view escaped) {
    std::string key;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            key += escaped[i];
            continue;
        }
        // Both digits must still be there: in "a%3" the '%' is at 1 and the size is 3, so 1 + 2 >=
        // 3 refuses it.
        if (i + 2 >= escaped.size()) return std::nullopt;
        const int high = HexDigit(escaped[i + 1]);
        const int low = HexDigit(escaped[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        key += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return key;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the first character that does not fit, so the end is
    // checked too: "12x" is refused, and so is the int 2147483648, which is out of range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

std::optional<SettingValue> ParseValue(std::string_view typed) {
    const auto colon = typed.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view type = typed.substr(0, colon);
    const std::string_view value = typed.substr(colon + 1);
    if (type == "int") {
        if (auto number = ParseNumber<int32_t>(value)) return SettingValue(*number);
    } else if (type == "float") {
        if (auto number = ParseNumber<float>(value)) return SettingValue(*number);
    }
    return std::nullopt;
}

std::string WriteValue(const SettingValue& value) {
    // Room for any int32 and for the longest shortest-form float, so to_chars cannot run out of space.
    char digits[64];
    char* end = std::visit(
        [&digits](auto number) { return std::to_chars(digits, digits + sizeof digits, number).ptr; }, value);
    const std::string_view type = std::holds_alternative<int32_t>(value) ? "int:" : "float:";
    return std::string(type) + std::string(digits, static_cast<std::size_t>(end - digits));
}

// Splits off the next line, without its "\n" and without a "\r" that an editor on another system may add.
std::string_view NextLine(std::string_view& text) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

std::string SettingsText::Write(const SettingValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += EscapeKey(key) + "=" + WriteValue(value) + "\n";
    return text;
}

SettingsText::ParseResult SettingsText::Parse(std::string_view text) {
    ParseResult result;
    if (NextLine(text) != kHeader) {
        result.error = "line 1: not a settings file (expected \"" + std::string(kHeader) + "\")";
        return result;
    }
    SettingValues values;
    // Blank lines are counted as well, so the number in an error matches what an editor shows.
    for (int number = 2; !text.empty(); ++number) {
        const std::string_view line = NextLine(text);
        if (line.empty()) continue;
        // The first '=' must end the key, since EscapeKey leaves none inside it.
        const auto equals = line.find('=');
        const auto key =
            equals == std::string_view::npos ? std::nullopt : UnescapeKey(line.substr(0, equals));
        const auto value = key ? ParseValue(line.substr(equals + 1)) : std::nullopt;
        if (!value) {
            result.error = "line " + std::to_string(number) + ": not a key=int:N or key=float:X entry";
            return result;
        }
        // A key given twice keeps the later value. Keys meet here unescaped, so "a" and "%61" are
        // the same one.
        values.insert_or_assign(*key, *value);
    }
    result.values = std::move(values);
    return result;
}

}  // namespace platform
