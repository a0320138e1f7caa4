#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// What the server answers to every request.
struct CannedAnswer {
    CannedAnswer(int answerStatus, std::string answerBody, std::chrono::milliseconds answerDelay = {},
                 bool announceLength = true, std::string headers = {})
        : status(answerStatus),
          body(std::move(answerBody)),
          delay(answerDelay),
          sendLength(announceLength),
          extraHeaders(std::move(headers)) {}

    int status;
    std::string body;
    std::chrono::milliseconds delay;  // waited before answering (cut short when the server stops)
    bool sendLength;                  // without it the body ends when the connection closes
    std::string extraHeaders;         // whole lines, each ending in "\r\n"
};

// A socket bound to a free port on 127.0.0.1, closed with the object.
class BoundSocket {
public:
    BoundSocket() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no local port for the test server");
        }
        _port = ntohs(address.sin_port);
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    ~BoundSocket() { ::close(_fd); }

    int fd() const { return _fd; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _fd = -1;
    int _port = 0;
};

// A port that is taken but not listening, so connecting to it is refused at once.
using RefusingPort = BoundSocket;

// A tiny HTTP server of the test's own: one thread that answers each connection in turn with the canned
// answer and writes down the request lines it saw.
class LocalHttpServer {
public:
    explicit LocalHttpServer(CannedAnswer answer) : _answer(std::move(answer)) {
        ::listen(_socket.fd(), 8);
        _thread = std::thread([this] { Serve(); });
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    std::string Address() const { return _socket.Address(); }

    std::vector<std::string> RequestLines() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requestLines;
    }

private:
    void Serve() {
        while (!Stopping()) {
            pollfd waiting{_socket.fd(), POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(_socket.fd(), nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        const std::string request = ReadRequest(client);
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _requestLines.push_back(request.substr(0, request.find("\r\n")));
            if (_wake.wait_for(lock, _answer.delay, [this] { return _stopping; })) return;
        }
        std::string reply = "HTTP/1.1 " + std::to_string(_answer.status) + " Canned\r\n" + _answer.extraHeaders;
        if (_answer.sendLength) reply += "Content-Length: " + std::to_string(_answer.body.size()) + "\r\n";
        reply += "Connection: close\r\n\r\n" + _answer.body;
        for (size_t sent = 0; sent < reply.size();) {
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client gave up, as a client over its size limit does
            sent += static_cast<size_t>(n);
        }
    }

    static std::string ReadRequest(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16 * 1024) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        return request;
    }

    bool Stopping() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _stopping;
    }

    CannedAnswer _answer;
    BoundSocket _socket;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::vector<std::string> _requestLines;
    std::thread _thread;
};

}  // namespace nettest
