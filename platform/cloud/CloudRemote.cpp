/*
 * Turns the cloud settings into the text of "cloud.txt" and back, and judges whether they can be
 * used. Save() passes the output of Write() to an atomic file write, and Load() reads the file and
 * hands its bytes to Parse(), falling back to a remote of kind None when that fails. Neither
 * direction asks Problem(), so settings can load well and still be unusable; callers ask it before
 * they connect. Escape() and Unescape() must stay each other's inverse, and KindNames() serves
 * both directions, so a new kind needs an entry there.
 */
#include "platform/cloud/CloudRemote.h"

#include <cstdio>
#include <map>

#include "platform/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/StoredSettings.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "tuskara-cloud 1";

// Keeps each value on one line: a raw LF in a password would otherwise end its line early. "%"
// itself becomes "%25", so that Unescape() can take every "%" as the start of a code.
std::string Escape(std::string_view value) {
    std::string out;
    for (const char c : value) {
        // As a signed char, a byte of UTF-8 text above 0x7f would be negative and pass for a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || byte < 0x20 || byte == 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        // Both digits must be there: "%41" has size 3, so at i = 0 the test 2 >= 3 lets it
        // through, while "%4" is refused.
        if (i + 2 >= value.size()) return std::nullopt;
        unsigned byte = 0;
        if (std::sscanf(std::string(value.substr(i + 1, 2)).c_str(), "%2X", &byte) != 1) return std::nullopt;
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

const std::map<std::string, CloudRemote::Kind, std::less<>>& KindNames() {
    static const std::map<std::string, CloudRemote::Kind, std::less<>> names{
        {"none", CloudRemote::Kind::None},
        {"webdav", CloudRemote::Kind::WebDav},
        {"folder", CloudRemote::Kind::Folder}};
    return names;
}

std::string KindName(CloudRemote::Kind kind) {
    for (const auto& [name, value] : KindNames())
        if (value == kind) return name;
    return "none";
}

// substr() clips to the text's length, so a text shorter than `start` simply compares unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

std::optional<std::string> CloudRemote::Problem() const {
    switch (kind) {
        case Kind::None:
            return "no cloud remote is set up";
        case Kind::Folder:
            if (address.empty() || !std::filesystem::path(address).is_absolute())
                return "the cloud folder must be an absolute path";
            return std::nullopt;
        case Kind::WebDav:
            break;
    }
    if (!StartsWith(address, "http://") && !StartsWith(address, "https://"))
        return "the cloud address must start with http:// or https://";
    const std::string_view rest = std::string_view(address).substr(address.find("//") + 2);
    const std::string_view host = rest.substr(0, rest.find('/'));
    // Only the part before the first "/" is searched, so an "@" in the path is allowed.
    // Credentials here would show up in Describe(), which prints the address whole.
    if (host.find('@') != std::string_view::npos)
        return "the cloud address must not hold a user or password; use the user and password settings";
    if (host.empty()) return "the cloud address names no server";
    return std::nullopt;
}

std::string CloudRemote::Describe() const {
    if (kind == Kind::None) return "no cloud remote";
    if (kind == Kind::Folder) return "cloud folder " + address;
    return "WebDAV remote " + address + (user.empty() ? "" : " as " + user);
}

std::string CloudRemote::Write(const CloudRemote& remote) {
    return std::string(kHeader) + "\nkind=" + KindName(remote.kind) + "\naddress=" + Escape(remote.address) +
           "\nuser=" + Escape(remote.user) + "\npassword=" + Escape(remote.password) + "\n";
}

// Strict on purpose of form: a line without "=", a bad escape, an unknown kind or an unknown key
// refuses the whole text. Keys may come in any order, a missing one keeps its default, and the
// last of a repeated key wins.
std::optional<CloudRemote> CloudRemote::Parse(std::string_view text) {
    if (!StartsWith(text, kHeader)) return std::nullopt;
    CloudRemote remote;
    // Starts right behind the header, so the rest of that line is read as a line too. It is
    // normally empty and skipped; a header ending in "12" leaves "2", which has no "=" and is
    // refused.
    size_t start = kHeader.size();
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        // Splits at the first "=", so a password may hold more of them unescaped.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        const std::optional<std::string> value = Unescape(line.substr(equals + 1));
        if (!value) return std::nullopt;
        if (key == "kind") {
            const auto found = KindNames().find(*value);
            if (found == KindNames().end()) return std::nullopt;
            remote.kind = found->second;
        } else if (key == "address") {
            remote.address = *value;
        } else if (key == "user") {
            remote.user = *value;
        } else if (key == "password") {
            remote.password = *value;
        } else {
            return std::nullopt;
        }
    }
    return remote;
}

CloudRemote CloudRemote::Load(const std::filesystem::path& folder) {
    const auto read = AtomicFile::ReadAll(folder / FileName);
    // No file just means that nothing was set up yet, so this case is not logged.
    if (read.missing()) return {};
    if (!read.ok()) {
        Log::Warning("The cloud settings cannot be read: " + read.error);
        return {};
    }
    std::optional<CloudRemote> remote = Parse(read.bytes);
    if (!remote) {
        Log::Warning("The cloud settings in " + (folder / FileName).string() + " are not understood; set them again");
        return {};
    }
    return *remote;
}

StorageResult CloudRemote::Save(const std::filesystem::path& folder, const CloudRemote& remote) {
    return AtomicFile::WriteAtomically(folder / FileName, Write(remote), AtomicFile::kOwnerOnly);
}

std::filesystem::path CloudRemote::DefaultFolder() { return StoredSettings::Current().FilePath().parent_path(); }

}  // namespace platform
