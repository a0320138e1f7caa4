/*
 * Makes, writes and reads back the player's account file. OpenOrCreate ties the steps together: it
 * reads the file and hands the text to Parse or, only when there is no file, creates an account
 * and stores it before returning it. Parse accepts little beyond what Write produces (blank lines
 * and another key order), so a change to one needs a matching change in the other.
 */
#include "platform/services/AccountProfile.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>

#include "platform/storage/AtomicFile.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "tuskara-account 1";
constexpr size_t kIdLength = 32;

bool IsId(std::string_view id) {
    return id.size() == kIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool IsName(std::string_view name) {
    // The cast matters: iscntrl is undefined for negative values, which a plain char may hold for
    // bytes from 0x80 up.
    return !name.empty() && std::none_of(name.begin(), name.end(),
                                         [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

// Drawn from the system's entropy rather than the game's seeded source: two players must not share an id,
// and making an account must not shift a seeded run's park.
std::string RandomId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(kIdLength, '0');
    for (char& c : id) c = kHex[digit(device)];
    return id;
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

AccountProfile AccountProfile::Create() {
    AccountProfile profile;
    profile.id = RandomId();
    // An id starting with 0a9e gives "Player 0A9E". Four hex digits allow only 65536 names, so two
    // accounts may share one; the id tells them apart.
    profile.name = "Player " + UpperCase(profile.id.substr(0, 4));
    return profile;
}

std::string AccountProfile::Write(const AccountProfile& profile) {
    return std::string(kHeader) + "\nid=" + profile.id + "\nname=" + profile.name + "\n";
}

std::optional<AccountProfile> AccountProfile::Parse(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) return std::nullopt;
    std::optional<std::string> id;
    std::optional<std::string> name;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        // Only the first '=' splits the line, so "name=A=B" gives the name "A=B".
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, equals);
        std::optional<std::string>* field = key == "id" ? &id : key == "name" ? &name : nullptr;
        // An unknown or repeated key means the file is not one this game wrote.
        if (field == nullptr || field->has_value()) return std::nullopt;
        *field = line.substr(equals + 1);
    }
    if (!id || !name || !IsId(*id) || !IsName(*name)) return std::nullopt;
    return AccountProfile{*id, *name};
}

AccountOpenResult AccountProfile::OpenOrCreate(const std::filesystem::path& folder) {
    const auto path = folder / FileName;
    const AtomicFile::ReadResult read = AtomicFile::ReadAll(path);
    if (read.ok()) {
        if (auto profile = Parse(read.bytes)) return {std::move(profile), {}};
        return {std::nullopt, path.string() + " is not an account file this game can read"};
    }
    // Failures other than a missing file stop here, because creating an account now could
    // overwrite one that exists but cannot be read at the moment.
    if (!read.missing()) return {std::nullopt, read.error};
    AccountProfile created = Create();
    // An account that could not be stored is not returned: the next start would find no file and
    // draw a different id.
    if (const StorageResult written = AtomicFile::WriteAtomically(path, Write(created)); !written) {
        return {std::nullopt, written.error};
    }
    return {std::move(created), {}};
}

}  // namespace platform
