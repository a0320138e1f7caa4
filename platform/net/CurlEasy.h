#pragma once

#include <curl/curl.h>

#include <atomic>

namespace platform {

// One libcurl transfer handle, freed with the object. Making the first one starts libcurl for the whole
// process, once, whichever thread and whichever of our clients comes first: libcurl's global start-up is not
// safe to run twice or from two threads at once.
class CurlEasy {
public:
    CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;
    ~CurlEasy();

    CURL* get() const { return _curl; }
    explicit operator bool() const { return _curl != nullptr; }

    // Request headers, sent with every transfer of this handle.
    void AddHeader(const char* line);
    // The transfer stops (CURLE_ABORTED_BY_CALLBACK) soon after `cancelled` turns true; none: it never does.
    void StopWhen(const std::atomic<bool>* cancelled);

    // How many times libcurl's global start-up has run in this process (once at most).
    static int GlobalStarts();

private:
    CURL* _curl = nullptr;
    curl_slist* _headers = nullptr;
};

}  // namespace platform
