#include "platform/cloud/SlotFile.h"

#include <charconv>

namespace platform {

namespace {

constexpr std::string_view kHeader = "tuskara-slot 1\n";
constexpr std::string_view kAnyVersion = "tuskara-slot ";

// Values are single lines: line breaks in a description would end the header early.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

// The whole text must be the number: for "12x" from_chars stops at the x, so the end check refuses
// it; an empty value is an error too.
bool ReadNumber(std::string_view text, int64_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string SlotFile::Write(const SavedGameMetadata& meta, std::string_view bytes) {
    std::string text(kHeader);
    text += "version=" + OneLine(meta.version) + "\nwriter=" + OneLine(meta.writer) +
            (meta.park.empty() ? "" : "\npark=" + OneLine(meta.park)) +
            "\nsavedAt=" + std::to_string(meta.savedAt) + "\nplayedTime=" + std::to_string(meta.playedTime) +
            "\ndescription=" + OneLine(meta.description) + "\nlength=" + std::to_string(bytes.size()) + "\n\n";
    text += bytes;
    return text;
}

bool SlotFile::IsOtherVersion(std::string_view text) {
    return text.substr(0, kAnyVersion.size()) == kAnyVersion && text.substr(0, kHeader.size()) != kHeader;
}

std::optional<SlotFile> SlotFile::Parse(std::string_view text, std::string& why) {
    if (text.substr(0, kHeader.size()) != kHeader) {
        why = "the cloud copy is not a save of this game";
        return std::nullopt;
    }
    SlotFile slot;
    slot.meta.exists = true;
    int64_t length = -1;
    size_t start = kHeader.size();
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            why = "the cloud copy is cut short";
            return std::nullopt;
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) break;
        const size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : line.substr(equals + 1);
        bool understood = equals != std::string_view::npos;
        if (key == "version") slot.meta.version = value;
        else if (key == "writer") slot.meta.writer = value;
        else if (key == "park") slot.meta.park = value;
        else if (key == "description") slot.meta.description = value;
        else if (key == "savedAt") understood = understood && ReadNumber(value, slot.meta.savedAt);
        else if (key == "playedTime") understood = understood && ReadNumber(value, slot.meta.playedTime);
        else if (key == "length") understood = understood && ReadNumber(value, length);
        if (!understood) {
            why = "the cloud copy's description is damaged";
            return std::nullopt;
        }
    }
    if (length < 0 || static_cast<uint64_t>(length) != text.size() - start) {
        why = "the cloud copy is cut short or has bytes that do not belong to it";
        return std::nullopt;
    }
    slot.bytes = text.substr(start);
    return slot;
}

}  // namespace platform
