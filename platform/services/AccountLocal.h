#pragma once

#include <filesystem>
#include <optional>

#include "platform/services/AccountProfile.h"
#include "platform/services/AccountService.h"

namespace platform {

// The account service of the desktop game: signing in opens (or, the first time, makes) the account profile
// in the settings folder. It fails when the profile cannot be read or written there.
//
// For tests and headless runs the environment variable TUSKARA_ACCOUNT chooses another outcome: "fail" (the
// service refuses) or "cancel" (the player backs out); `outcome` can also be set directly.
class LocalAccountService : public AccountService {
public:
    enum class Outcome { Normal, Fail, Cancel };

    // Without a folder, the profile lives beside the stored settings in use at sign-in.
    explicit LocalAccountService(std::optional<std::filesystem::path> folder = std::nullopt);

    Outcome outcome;

    void Activate(const ClientConfiguration& config, bool debugLog) override;
    bool IsSignedIn() const override { return _profile.has_value(); }
    void SignIn(std::function<void(bool)> answer) override;

    // The signed-in account, or nothing before a successful sign-in.
    const std::optional<AccountProfile>& profile() const { return _profile; }

    static Outcome OutcomeFromEnvironment();

private:
    bool TrySignIn();
    std::filesystem::path Folder() const;
    void Report(const std::string& message) const;

    std::optional<std::filesystem::path> _folder;
    std::optional<AccountProfile> _profile;
    bool _debugLog = false;
};

}  // namespace platform
