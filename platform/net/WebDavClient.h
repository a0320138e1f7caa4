#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The few WebDAV requests the cloud copy needs, through libcurl, each answered before it returns (the
// saved-games service calls them on its worker thread). The password goes to libcurl's own option and never
// into an address, a header of ours or a message.
class WebDavClient {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{2000};
        // Every request of one operation ends by this moment, so a slow or silent server costs seconds.
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
        std::size_t maxBodyBytes = 16 * 1024 * 1024;
    };

    struct Reply {
        enum class Failure { None, TimedOut, NoAnswer, TooLarge, Cancelled };
        Failure failure = Failure::None;  // the transfer itself failed; status is then 0 or unreliable
        long status = 0;
        std::string body;
        std::string error;  // what went wrong in the transfer, for messages

        bool answered() const { return failure == Failure::None; }
        bool success() const { return answered() && status >= 200 && status <= 299; }
    };

    // `folder` is the remote folder's http(s) address; names below are relative to it.
    WebDavClient(std::string folder, std::string user, std::string password, Limits limits,
                 const std::atomic<bool>* cancelled = nullptr);

    Reply Get(std::string_view name) const;
    Reply Put(std::string_view name, std::string_view bytes) const;
    // Moves `from` over `to` (replacing it) in one step on the server.
    Reply Move(std::string_view from, std::string_view to) const;
    Reply Delete(std::string_view name) const;
    Reply MakeFolder(std::string_view name) const;
    // The folder's entries (Depth 1); an empty name lists the remote folder itself, Depth 0 only when
    // `depthZero`, which is how signing in checks the credentials.
    Reply List(std::string_view name, bool depthZero = false) const;

    std::string Address(std::string_view name) const;

private:
    struct Request;
    Reply Perform(const Request& request) const;

    std::string _folder;
    std::string _user;
    std::string _password;
    Limits _limits;
    const std::atomic<bool>* _cancelled;
};

}  // namespace platform
