/*
 * Turns a score entry into short key=value text and back. Write strips control bytes so that each
 * value stays on its own line, but does not check the id or the numbers. Parse checks the size and
 * header first, collects the values line by line and judges them together at the end, so it
 * returns either a complete entry or nothing with a reason.
 */
#include "platform/leaderboard/ScoreEntry.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr std::string_view kHeader = "tuskara-score ";
constexpr std::string_view kVersion = "1";

std::string WithoutControlBytes(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept, so UTF-8 names survive. Without the unsigned cast they
        // could be negative and be dropped.
        if (byte >= 0x20 && byte != 0x7f) kept += c;
    }
    return kept;
}

// The whole of `text` as a number, or nothing.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first byte that does not fit, so the end is compared too: "12x"
    // reads as 12 but is refused. Numbers out of range are refused through the error code.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The next line of `text` from `at` (without its line break, CR or LF), moving `at` past it.
std::string_view NextLine(std::string_view text, std::size_t& at) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // After a last line without a break this is one past the size, and another call would make
    // substr throw, so callers test `at` first.
    at = end + 1;
    return line;
}

}  // namespace

bool ScoreEntry::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (const char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

std::string ScoreEntry::Write(const ScoreEntry& entry) {
    char score[64];
    // Seventeen significant digits tell any two doubles apart, so the score loses nothing in the
    // text.
    std::snprintf(score, sizeof score, "%.17g", entry.score);
    return std::string(kHeader) + std::string(kVersion) + "\nid=" + WithoutControlBytes(entry.id) +
           "\nname=" + WithoutControlBytes(entry.name) + "\nscore=" + score + "\nat=" + std::to_string(entry.at) +
           "\n";
}

std::optional<ScoreEntry> ScoreEntry::Parse(std::string_view text, std::string& why) {
    why.clear();
    if (text.size() > kMaxBytes) {
        why = "it is " + std::to_string(text.size()) + " bytes, far more than an entry";
        return std::nullopt;
    }
    std::size_t at = 0;
    const std::string_view header = NextLine(text, at);
    if (header.substr(0, kHeader.size()) != kHeader) {
        why = "it is not a leaderboard entry";
        return std::nullopt;
    }
    // The whole rest of the line is compared, so "tuskara-score 10" is another format and not
    // version 1 with something after it.
    if (header.substr(kHeader.size()) != kVersion) {
        why = "it is written in another format (" + WithoutControlBytes(header.substr(0, 40)) + ")";
        return std::nullopt;
    }
    ScoreEntry entry;
    std::optional<double> score;
    std::optional<int64_t> moment;
    bool named = false;
    while (at < text.size()) {
        const std::string_view line = NextLine(text, at);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        // The first name is kept, while for the other keys the last line counts: "score=5"
        // followed by "score=x" leaves no score. Only the first '=' splits a line, so a name may
        // contain more.
        if (key == "id") entry.id = value;
        else if (key == "name" && !named) entry.name = value, named = true;
        else if (key == "score") score = WholeNumber<double>(value);
        else if (key == "at") moment = WholeNumber<int64_t>(value);
    }
    if (!IsValidId(entry.id)) why = "its id is missing or not a plain id";
    else if (!score || !std::isfinite(*score) || *score < 0) why = "its score is missing or not a number";
    else if (!moment || *moment < 0) why = "its moment is missing or not a time";
    if (!why.empty()) return std::nullopt;
    entry.score = *score;
    entry.at = *moment;
    return entry;
}

}  // namespace platform
