#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <string>

namespace platform {

// Keeps the body of a transfer in `body`, up to `limit` bytes. A larger body stops the transfer (libcurl ends
// it when a write takes less than it offered) and sets `tooLarge`, so a huge answer costs no more than the
// limit and is never taken as a cut-short success.
struct CurlBody {
    std::string& body;
    std::size_t limit;
    bool tooLarge = false;

    // Points `curl`'s writes here; the body must outlive the transfer.
    void Attach(CURL* curl);
};

}  // namespace platform
