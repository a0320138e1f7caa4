/*
 * Wraps a libcurl handle together with the header list it uses, and starts libcurl before the
 * first handle is made.
 */
#include "platform/net/CurlEasy.h"

#include <mutex>

namespace platform {

namespace {

std::atomic<int> globalStarts{0};

void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        globalStarts.fetch_add(1);
    });
}

// libcurl calls this during a transfer; a nonzero return aborts it.
int StopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancelled = static_cast<const std::atomic<bool>*>(user);
    return cancelled != nullptr && cancelled->load() ? 1 : 0;
}

}  // namespace

CurlEasy::CurlEasy() {
    StartCurlOnce();
    _curl = curl_easy_init();
}

CurlEasy::~CurlEasy() {
    curl_slist_free_all(_headers);
    if (_curl != nullptr) curl_easy_cleanup(_curl);
}

void CurlEasy::AddHeader(const char* line) {
    _headers = curl_slist_append(_headers, line);
    // libcurl keeps the pointer without copying the list, so the list stays ours until the
    // destructor frees it.
    curl_easy_setopt(_curl, CURLOPT_HTTPHEADER, _headers);
}

void CurlEasy::StopWhen(const std::atomic<bool>* cancelled) {
    // Progress calls are off by default; without this the callback would not run.
    curl_easy_setopt(_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_curl, CURLOPT_XFERINFOFUNCTION, StopWhenCancelled);
    curl_easy_setopt(_curl, CURLOPT_XFERINFODATA, cancelled);
}

int CurlEasy::GlobalStarts() { return globalStarts.load(); }

}  // namespace platform
