#pragma once

#include <charconv>
#include <optional>
#include <string>

// A flag's value as a whole number of NUMBER's type: nothing when the text is empty, has anything after the
// number, or does not fit.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}
