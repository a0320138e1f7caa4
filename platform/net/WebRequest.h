#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// A plain HTTP(S) GET that runs on a worker thread, so the game keeps stepping while it waits. A routine
// polls isDone() once per frame and then reads result(). Dropping the request cancels a transfer still
// running and waits for the worker to let go, so no thread outlives its request.
class WebRequest {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{2000};
        std::chrono::milliseconds totalTimeout{3000};
        std::size_t maxBodyBytes = 64 * 1024;  // a larger answer is a failure, not a truncated success
        long maxRedirects = 3;                 // followed within http and https only
    };

    struct Result {
        bool ok = false;    // a 2xx answer whose body arrived whole
        long status = 0;    // the HTTP status, 0 when no answer came
        std::string body;
        std::string error;  // why, when not ok
    };

    // Starts the GET at once. Only http:// and https:// addresses are fetched; any other is refused.
    static std::unique_ptr<WebRequest> Get(std::string url, Limits limits);
    static std::unique_ptr<WebRequest> Get(std::string url) { return Get(std::move(url), Limits{}); }

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool isDone() const;
    // Meaningful once isDone() is true.
    const Result& result() const;

    struct Transfer;  // the worker's state; defined with the worker

private:
    explicit WebRequest(std::unique_ptr<Transfer> transfer);
    std::unique_ptr<Transfer> _transfer;
};

}  // namespace platform
