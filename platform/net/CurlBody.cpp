/*
 * Appends received pieces to the caller's string while they fit the limit.
 */
#include "platform/net/CurlBody.h"

namespace platform {

namespace {

size_t Keep(char* data, size_t size, size_t count, void* user) {
    auto& kept = *static_cast<CurlBody*>(user);
    const size_t bytes = size * count;
    // A body of exactly `limit` bytes still fits; the piece that would pass it is dropped whole.
    if (kept.body.size() + bytes > kept.limit) {
        kept.tooLarge = true;
        return 0;
    }
    kept.body.append(data, bytes);
    return bytes;
}

}  // namespace

void CurlBody::Attach(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

}  // namespace platform
