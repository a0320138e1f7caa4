#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The account sign-in service: configured once by the game, then asked whether the player is signed in and
// told to sign in. The game ships with a local service (LocalAccountService) that keeps the account on the
// device, so a real online service can take its place later without the game noticing.
class AccountService {
public:
    // What the game asks of the account when it signs in.
    struct ClientConfiguration {
        std::vector<std::string> scopes;
        bool requestServerAuthCode = false;
        bool forceRefreshToken = false;
        bool requestIdToken = false;
        bool requestEmail = false;
        bool enableSavedGames = false;
    };

    virtual ~AccountService() = default;

    // Prepares the service with `config` and makes it the game's account service; `debugLog` has it report
    // its steps to the log.
    virtual void Activate(const ClientConfiguration& config, bool debugLog) = 0;
    // Signed in during this run of the game.
    virtual bool IsSignedIn() const = 0;
    // The answer (true when signed in) arrives later, on the main thread, and exactly once.
    virtual void SignIn(std::function<void(bool)> answer) = 0;

    static AccountService& Current();
    // An empty pointer puts the local service back.
    static void Install(std::unique_ptr<AccountService> service);
};

}  // namespace platform
