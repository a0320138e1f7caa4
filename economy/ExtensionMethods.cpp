#include "economy/ExtensionMethods.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::array<std::string, ExtensionMethods::ShortScaleSize> BuildShortScale() {
    std::array<std::string, ExtensionMethods::ShortScaleSize> table;
    constexpr std::size_t letters = 26;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (i <= letters) {
            table[i] = std::string(1, static_cast<char>('A' + (i - 1)));
        } else {
            const std::size_t pair = i - letters - 1;
            table[i] = {static_cast<char>('A' + pair / letters), static_cast<char>('A' + pair % letters)};
        }
    }
    return table;
}

std::string GroupThousands(uint64_t whole) {
    std::string digits = std::to_string(whole);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

// Writes tenths / 10 in the pattern "#,#.#": grouped whole part, a point and the tenths digit only when that
// digit is not 0, no "0" before the point and nothing at all for zero. `tenths` is a whole number well below
// 2^53, so splitting it as an integer is exact, unlike formatting tenths / 10 as a double.
std::string FormatTenths(double tenths) {
    if (tenths == 0) return "";
    const auto magnitude = static_cast<uint64_t>(std::fabs(tenths));
    std::string text = tenths < 0 ? "-" : "";
    if (magnitude >= 10) text += GroupThousands(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

}  // namespace

const std::array<std::string, ExtensionMethods::ShortScaleSize>& ExtensionMethods::ShortScaleReference() {
    static const auto table = BuildShortScale();
    return table;
}

std::string ExtensionMethods::ToCurrencyString(double value, CurrencyType /*currencyType*/) {
    if (value == 0 || std::isnan(value)) return "0";
    // An infinite amount would otherwise run the scale to its end and leave no number to write.
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);

    const double sign = value < 0 ? -1.0 : 1.0;
    double amount = std::fabs(value);
    if (amount < 1'000'000) return FormatTenths(std::floor(sign * amount * 10));

    // Entry i stands for 1000^(i + 1), so the count of divisions starts one below the first entry.
    int scale = -1;
    while (amount >= 1000 && scale < static_cast<int>(ShortScaleSize) - 1) {
        amount /= 1000;
        ++scale;
    }
    return FormatTenths(std::floor(sign * amount * 10)) + " " +
           ShortScaleReference()[static_cast<std::size_t>(scale)];
}

void ExtensionMethods::ChangeLayersRecursively(platform::Transform& trans, int layer) {
    trans.gameObject().layer = layer;
    for (platform::Transform* child : trans.children()) ChangeLayersRecursively(*child, layer);
}

std::string ExtensionMethods::GetTranslateText(const std::string& name) { return platform::Localization::Translate(name); }

// One pass over the format, so an argument that itself looks like a placeholder is left as written.
std::string ExtensionMethods::Format(std::string format, const std::vector<std::string>& arguments) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const size_t close = format[i] == '{' ? format.find('}', i) : std::string::npos;
        if (close != std::string::npos && close > i + 1 && close - i - 1 <= 9 &&
            format.find_first_not_of("0123456789", i + 1) == close) {
            const size_t index = std::stoul(format.substr(i + 1, close - i - 1));
            if (index < arguments.size()) {
                text += arguments[index];
                i = close;
                continue;
            }
        }
        text.push_back(format[i]);
    }
    return text;
}
