/*
 * Sends WebDAV requests one at a time and blocks until each is over. The public methods only fill
 * in a Request; Perform makes a fresh handle for it, sets the options, runs the transfer and lets
 * Judge turn libcurl's code into a Reply. A failure means the transfer broke off, while an answer
 * such as 404 counts as answered but not as success. The client's own state is not changed by a
 * request; the requests share its deadline.
 */
#include "platform/net/WebDavClient.h"

#include <algorithm>
#include <vector>

#include "platform/net/CurlBody.h"
#include "platform/net/CurlEasy.h"

namespace platform {

struct WebDavClient::Request {
    std::string method;
    std::string name;
    // Only a view: the caller's bytes must stay alive until Perform returns.
    std::string_view upload;
    // Tells an empty upload, which still sends a body of length 0, from a request without one.
    bool hasUpload = false;
    std::vector<std::string> headers;
};

namespace {

// `body` writes into this object's own `reply`, so `reply` must be declared before it, and a
// copied Transfer would still write into the first one.
struct Transfer {
    const WebDavClient::Limits& limits;
    std::string_view upload;
    size_t uploaded = 0;
    WebDavClient::Reply reply;
    CurlBody body{reply.body, limits.maxBodyBytes};
};

// Hands libcurl the next part of the upload and remembers how far it got. With 100000 bytes and a
// 65536-byte buffer, the calls give 65536, then 34464, then 0, which means the end.
size_t GiveUpload(char* buffer, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = std::min(size * count, transfer.upload.size() - transfer.uploaded);
    std::copy_n(transfer.upload.data() + transfer.uploaded, bytes, buffer);
    transfer.uploaded += bytes;
    return bytes;
}

long RemainingMilliseconds(const WebDavClient::Limits& limits) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limits.deadline -
                                                                            std::chrono::steady_clock::now());
    // libcurl reads a timeout of 0 as no limit, so a deadline already 250 ms past becomes 1 ms and
    // the request ends almost at once.
    return std::max<long>(1, static_cast<long>(left.count()));
}

void Judge(CURL* curl, CURLcode code, Transfer& transfer) {
    using Failure = WebDavClient::Reply::Failure;
    auto& reply = transfer.reply;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // Checked before the other codes, because a body stopped by CurlBody ends with a write error
    // that would otherwise be reported as NoAnswer.
    if (transfer.body.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        reply.failure = Failure::TooLarge;
        reply.error = "the server sent more than " + std::to_string(transfer.limits.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        reply.failure = Failure::TimedOut;
        reply.error = "the server did not answer in time";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        reply.failure = Failure::Cancelled;
        reply.error = "the request was cancelled";
    } else if (code != CURLE_OK) {
        reply.failure = Failure::NoAnswer;
        reply.error = curl_easy_strerror(code);
    } else {
        return;
    }
    // Drops a partly received body after a failed transfer; the early return above keeps the body
    // of any answer, error statuses included.
    reply.body.clear();
}

}  // namespace

WebDavClient::WebDavClient(std::string folder, std::string user, std::string password, Limits limits,
                           const std::atomic<bool>* cancelled)
    : _folder(std::move(folder)),
      _user(std::move(user)),
      _password(std::move(password)),
      _limits(limits),
      _cancelled(cancelled) {
    // Names are simply appended to the folder, so it must end in a slash.
    if (_folder.empty() || _folder.back() != '/') _folder += '/';
}

std::string WebDavClient::Address(std::string_view name) const { return _folder + std::string(name); }

WebDavClient::Reply WebDavClient::Get(std::string_view name) const {
    return Perform({"GET", std::string(name), {}, false, {}});
}

WebDavClient::Reply WebDavClient::Put(std::string_view name, std::string_view bytes) const {
    return Perform({"PUT", std::string(name), bytes, true, {}});
}

WebDavClient::Reply WebDavClient::Move(std::string_view from, std::string_view to) const {
    // The target goes out as a full address, built the same way as the request's own.
    return Perform({"MOVE", std::string(from), {}, false, {"Destination: " + Address(to), "Overwrite: T"}});
}

WebDavClient::Reply WebDavClient::Delete(std::string_view name) const {
    return Perform({"DELETE", std::string(name), {}, false, {}});
}

WebDavClient::Reply WebDavClient::MakeFolder(std::string_view name) const {
    return Perform({"MKCOL", std::string(name), {}, false, {}});
}

WebDavClient::Reply WebDavClient::List(std::string_view name, bool depthZero) const {
    return Perform({"PROPFIND", std::string(name), {}, false, {depthZero ? "Depth: 0" : "Depth: 1"}});
}

WebDavClient::Reply WebDavClient::Perform(const Request& request) const {
    Transfer transfer{_limits, request.upload, 0, {}};
    CurlEasy handle;
    if (!handle) {
        transfer.reply.failure = Reply::Failure::NoAnswer;
        transfer.reply.error = "the request could not be created";
        return transfer.reply;
    }
    CURL* curl = handle.get();
    const std::string address = Address(request.name);
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: a 301 comes back as the reply's status, so success() is false.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Replaces only the verb; whether a body is sent depends on the upload options below.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!_user.empty() || !_password.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(curl, CURLOPT_USERNAME, _user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, _password.c_str());
    }
    if (request.hasUpload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, GiveUpload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.upload.size()));
    }
    for (const std::string& header : request.headers) handle.AddHeader(header.c_str());
    // No "Expect: 100-continue" pause before each upload.
    handle.AddHeader("Expect:");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.connectTimeout.count()));
    // Worked out for each request, so later ones get only what earlier ones left of the shared
    // deadline.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, RemainingMilliseconds(_limits));
    // Can refuse a body by its announced length, while CurlBody counts the bytes that really
    // arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    transfer.body.Attach(curl);
    handle.StopWhen(_cancelled);
    Judge(curl, curl_easy_perform(curl), transfer);
    return transfer.reply;
}

}  // namespace platform
