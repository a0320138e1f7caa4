#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using SettingValue = std::variant<int32_t, float>;
using SettingValues = std::map<std::string, SettingValue>;

// The text form of the stored settings, meant to be readable and editable by hand:
//
//   tuskara-settings 1
//   language=int:23
//   fx=float:0.75
//
// The first line names the format and its version. Each further line is one key, "=", the type ("int" for a
// 32-bit whole number, "float" for a single-precision number written in its shortest exact form, "inf" and
// "nan" included), ":" and the value. In keys, "%", "=" and control characters are written as "%XX" (two hex
// digits), so any key fits on one line. Blank lines are ignored; anything else makes the whole text unusable,
// since a half-understood settings file is better kept aside than silently trimmed.
class SettingsText {
public:
    struct ParseResult {
        std::optional<SettingValues> values;
        std::string error;  // the first problem, with its line number, when there are no values
    };

    static std::string Write(const SettingValues& values);
    static ParseResult Parse(std::string_view text);
};

}  // namespace platform
