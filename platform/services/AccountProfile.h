#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The player's account on this device, kept in "account.txt" beside the stored settings:
//
//   tuskara-account 1
//   id=3f1c9a0e5b7d42c8a61e0f9b2d4c7a15
//   name=Player 3F1C
//
// The id is 32 lowercase hex digits drawn at random when the account is made; the name is what screens may
// show. The file holds no password or other secret: whoever can read the device's files owns the account.
struct AccountOpenResult;

struct AccountProfile {
    static constexpr const char* FileName = "account.txt";

    std::string id;
    std::string name;

    // A new account with a fresh random id.
    static AccountProfile Create();

    static std::string Write(const AccountProfile& profile);
    // The profile, or nothing when the text is not a profile of this format (a damaged file).
    static std::optional<AccountProfile> Parse(std::string_view text);

    // Reads the account in `folder`, making one when there is none yet. A damaged file is left as it is, so
    // the account it names is not lost by being replaced.
    static AccountOpenResult OpenOrCreate(const std::filesystem::path& folder);
};

struct AccountOpenResult {
    std::optional<AccountProfile> profile;
    std::string error;  // why there is no profile
};

}  // namespace platform
