#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "net/LocalHttpServer.h"
#include "platform/net/WebDavClient.h"

namespace cloudtest {

// A real WebDAV server on loopback: Debian's rclone serving `folder`, started by the test and stopped with it.
// ready() is false when rclone is not installed or never answered.
class RcloneWebDav {
public:
    static constexpr const char* kUser = "keeper";
    static constexpr const char* kPassword = "p%ss word\n2";

    static bool Installed() { return ::access("/usr/bin/rclone", X_OK) == 0 || OnPath(); }

    explicit RcloneWebDav(const std::filesystem::path& folder, std::string user = kUser,
                          std::string password = kPassword)
        : _user(std::move(user)), _password(std::move(password)) {
        std::string port;
        {
            nettest::BoundSocket probe;  // a free port, let go just before rclone takes it
            _address = probe.Address() + "/";
            port = _address.substr(_address.rfind(':') + 1);
            port.pop_back();
        }
        const std::string listen = "127.0.0.1:" + port;
        _pid = ::fork();
        if (_pid == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
            ::execlp("rclone", "rclone", "serve", "webdav", folder.c_str(), "--addr", listen.c_str(), "--user",
                     _user.c_str(), "--pass", _password.c_str(), "--config", "/dev/null", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        _ready = _pid > 0 && WaitUntilAnswering();
    }
    RcloneWebDav(const RcloneWebDav&) = delete;
    RcloneWebDav& operator=(const RcloneWebDav&) = delete;
    ~RcloneWebDav() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        ::waitpid(_pid, nullptr, 0);
    }

    bool ready() const { return _ready; }
    const std::string& address() const { return _address; }

private:
    static bool OnPath() { return std::system("command -v rclone >/dev/null 2>&1") == 0; }

    bool WaitUntilAnswering() const {
        for (int attempt = 0; attempt < 200; ++attempt) {
            platform::WebDavClient::Limits limits;
            limits.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            const auto reply = platform::WebDavClient(_address, _user, _password, limits).List("", true);
            if (reply.success()) return true;
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) return false;  // rclone gave up
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    std::string _user;
    std::string _password;
    std::string _address;
    pid_t _pid = -1;
    bool _ready = false;
};

}  // namespace cloudtest
