/*
 * Runs one GET on a thread of its own, so the caller can go on and ask isDone() from time to time.
 * The worker fills in the result and sets `done` last; only then may result() be read. Destroying
 * the request cancels the transfer and waits for the worker.
 */
#include "platform/net/WebRequest.h"

#include <atomic>
#include <thread>

#include "platform/net/CurlBody.h"
#include "platform/net/CurlEasy.h"

namespace platform {

// Shared by the caller and the worker. It must stay at one address, since `body` refers to its own
// `result` and the thread holds a reference to it.
struct WebRequest::Transfer {
    std::string url;
    Limits limits;
    Result result;
    CurlBody body{result.body, 0};
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::thread worker;
};

namespace {

using Transfer = WebRequest::Transfer;

void Configure(CURL* curl, Transfer& transfer) {
    const auto& limits = transfer.limits;
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Only web addresses: a setting pointing at file:// or another scheme must not read local files.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    // Signals cannot be used for timeouts off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The limit starts at 0, which would refuse any content, so it must be set before the transfer
    // runs.
    transfer.body.limit = limits.maxBodyBytes;
    transfer.body.Attach(curl);
}

void Judge(CURL* curl, CURLcode code, Transfer& transfer) {
    auto& result = transfer.result;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (transfer.body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the answer is larger than " + std::to_string(transfer.limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        // Here a status outside 200 to 299 is a failure as well, so a 404 page ends as an error
        // with an empty body.
        result.error = "the server answered with status " + std::to_string(result.status);
    } else {
        result.ok = true;
        return;
    }
    result.body.clear();  // a failed answer carries no body a caller could mistake for content
}

void Run(Transfer& transfer) {
    CurlEasy handle;
    if (!handle) {
        transfer.result.error = "the request could not be created";
    } else {
        Configure(handle.get(), transfer);
        handle.StopWhen(&transfer.cancelled);
        Judge(handle.get(), curl_easy_perform(handle.get()), transfer);
    }
    // Must stay the last step: the atomic store makes the finished result visible to a thread that
    // sees `done` as true.
    transfer.done.store(true);
}

}  // namespace

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Limits limits) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->limits = limits;
    // Refers to the Transfer itself, not to the pointer, so it stays valid when ownership moves
    // into the WebRequest below.
    Transfer& running = *transfer;
    running.worker = std::thread([&running] { Run(running); });
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(transfer)));
}

WebRequest::~WebRequest() {
    // Cancelling comes before the join, which would otherwise last until the transfer ended by
    // itself or timed out.
    _transfer->cancelled.store(true);
    _transfer->worker.join();
}

bool WebRequest::isDone() const { return _transfer->done.load(); }

const WebRequest::Result& WebRequest::result() const { return _transfer->result; }

}  // namespace platform
