#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "net/LocalHttpServer.h"

namespace cloudtest {

// A WebDAV remote that breaks the way real ones do: every GET finds no slot yet (404), every PROPFIND answers
// 207, and every PUT reads a little of the upload and then drops the connection without a word.
class DroppingUploadServer {
public:
    DroppingUploadServer() {
        ::listen(_socket.fd(), 8);
        _thread = std::thread([this] { Serve(); });
    }
    DroppingUploadServer(const DroppingUploadServer&) = delete;
    DroppingUploadServer& operator=(const DroppingUploadServer&) = delete;
    ~DroppingUploadServer() {
        _stopping = true;
        _thread.join();
    }

    std::string Address() const { return _socket.Address() + "/"; }
    int dropped() const { return _dropped.load(); }

private:
    void Serve() {
        while (!_stopping) {
            pollfd waiting{_socket.fd(), POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(_socket.fd(), nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
        }
        const auto reply = [client](const std::string& status) {
            const std::string text = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
        };
        if (request.rfind("PUT", 0) == 0) {
            ++_dropped;  // what was read of the body is all the server will ever take
            return;
        }
        reply(request.rfind("GET", 0) == 0 ? "404 Not Found" : request.rfind("PROPFIND", 0) == 0 ? "207 Multi-Status" : "204 No Content");
    }

    nettest::BoundSocket _socket;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _dropped{0};
    std::thread _thread;
};

}  // namespace cloudtest
