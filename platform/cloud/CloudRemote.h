#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/StorageResult.h"

namespace platform {

// Where the player's cloud copy lives: a WebDAV folder (address, user, password) or a plain folder that a sync
// tool keeps in step. Kept in "cloud.txt" beside the stored settings, readable by its owner only, since it
// holds the password:
//
//   tuskara-cloud 1
//   kind=webdav
//   address=https://dav.example.org/tuskara/
//   user=alice
//   password=...
//
// Values write "%", CR, LF and other control characters as "%XX". The password never leaves this file and the
// requests that need it: Describe() and every message leave it out.
struct CloudRemote {
    enum class Kind { None, WebDav, Folder };
    static constexpr const char* FileName = "cloud.txt";

    Kind kind = Kind::None;
    std::string address;  // the WebDAV folder's http(s) address, or the folder's absolute path
    std::string user;
    std::string password;

    bool configured() const { return kind != Kind::None; }
    // What is wrong with the settings (an address that is not http(s), credentials written into the address, a
    // relative folder), or nothing when they can be used.
    std::optional<std::string> Problem() const;
    // For the log and the player: the kind and the address, never the password.
    std::string Describe() const;

    static std::string Write(const CloudRemote& remote);
    static std::optional<CloudRemote> Parse(std::string_view text);

    // The remote in `folder`, or one of kind None when none is set up (or the file is unusable, which is
    // logged).
    static CloudRemote Load(const std::filesystem::path& folder);
    // Written atomically with access for the owner only.
    static StorageResult Save(const std::filesystem::path& folder, const CloudRemote& remote);
    // The settings folder in use.
    static std::filesystem::path DefaultFolder();
};

}  // namespace platform
