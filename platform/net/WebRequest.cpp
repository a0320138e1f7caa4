#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace platform {

struct WebRequest::Transfer {
    std::string url;
    Limits limits;
    Result result;
    bool bodyTooLarge = false;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::thread worker;
};

namespace {

using Transfer = WebRequest::Transfer;

// libcurl's process-wide set-up must happen once, before any transfer starts.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning less than was offered makes libcurl stop the transfer, which is how an oversized body ends.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.result.body.size() + bytes > transfer.limits.maxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    transfer.result.body.append(data, bytes);
    return bytes;
}

// Lets a dropped request end its transfer early instead of running on to the timeout.
int StopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled.load() ? 1 : 0;
}

struct CurlHandle {
    CURL* curl = curl_easy_init();
    CurlHandle() = default;
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;
    ~CurlHandle() {
        if (curl != nullptr) curl_easy_cleanup(curl);
    }
};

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
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

void Judge(CURL* curl, CURLcode code, Transfer& transfer) {
    auto& result = transfer.result;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the answer is larger than " + std::to_string(transfer.limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = "the server answered with status " + std::to_string(result.status);
    } else {
        result.ok = true;
        return;
    }
    result.body.clear();  // a failed answer carries no body a caller could mistake for content
}

void Run(Transfer& transfer) {
    CurlHandle handle;
    if (handle.curl == nullptr) {
        transfer.result.error = "the request could not be created";
    } else {
        Configure(handle.curl, transfer);
        Judge(handle.curl, curl_easy_perform(handle.curl), transfer);
    }
    transfer.done.store(true);
}

}  // namespace

WebRequest::WebRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Limits limits) {
    InitialiseCurlOnce();
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->limits = limits;
    Transfer& running = *transfer;
    running.worker = std::thread([&running] { Run(running); });
    return std::unique_ptr<WebRequest>(new WebRequest(std::move(transfer)));
}

WebRequest::~WebRequest() {
    _transfer->cancelled.store(true);
    _transfer->worker.join();
}

bool WebRequest::isDone() const { return _transfer->done.load(); }

const WebRequest::Result& WebRequest::result() const { return _transfer->result; }

}  // namespace platform
