#include "platform/cloud/WebDavSlotStorage.h"

#include <random>

namespace platform {

namespace {

using Reply = WebDavClient::Reply;

// What a failed reply means for the player.
SavedGameAnswer Judge(const Reply& reply) {
    using Status = SavedGameStatus;
    // A transport failure decides first; the status is looked at only when the exchange itself
    // went through.
    switch (reply.failure) {
        case Reply::Failure::TimedOut:
            return SavedGameAnswer::Failure(Status::TimeoutError, "the cloud remote did not answer in time");
        case Reply::Failure::TooLarge:
            return SavedGameAnswer::Failure(Status::BadInputError, "the cloud remote sent far more than a save file");
        // A server that is not there is, for the player, the same as one that never answers: the network.
        case Reply::Failure::NoAnswer:
            return SavedGameAnswer::Failure(Status::TimeoutError, "the cloud remote cannot be reached (" + reply.error + ")");
        case Reply::Failure::Cancelled:
            return SavedGameAnswer::Failure(Status::InternalError, "the cloud request was cancelled");
        case Reply::Failure::None:
            break;
    }
    const std::string code = " (status " + std::to_string(reply.status) + ")";
    if (reply.success()) return SavedGameAnswer::Success();
    if (reply.status == 401 || reply.status == 403)
        return SavedGameAnswer::Failure(Status::AuthenticationError, "the cloud remote refused the user or password" + code);
    // WriteWhole relies on this BadInputError as its sign that the folder may have to be made.
    if (reply.status == 404 || reply.status == 409)
        return SavedGameAnswer::Failure(Status::BadInputError, "the cloud folder does not exist" + code);
    if (reply.status == 507) return SavedGameAnswer::Failure(Status::InternalError, "the cloud remote is full" + code);
    return SavedGameAnswer::Failure(Status::InternalError, "the cloud remote failed" + code);
}

std::string UploadName(std::string_view name) {
    // One generator per thread, so drawing needs no lock.
    static thread_local std::mt19937_64 draw{std::random_device{}()};
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the folder is empty.
    // "saves/park" becomes "saves/.park.upload-" and a random number, in the same folder as its
    // target.
    const std::string_view folder = name.substr(0, name.rfind('/') + 1);
    const std::string_view file = name.substr(folder.size());
    return std::string(folder) + "." + std::string(file) + ".upload-" + std::to_string(draw());
}

// The last path segment of every <href> in a PROPFIND answer, whatever prefix its namespace got; entries
// ending in "/" are folders and are left out.
std::vector<std::string> HrefFiles(std::string_view xml) {
    std::vector<std::string> names;
    size_t at = 0;
    while ((at = xml.find("href>", at)) != std::string_view::npos) {
        at += 5;
        // "href>" also matches closing tags, so the search goes back to the "<" and skips a tag
        // that starts with "</". An empty href is skipped the same way, as the "<" found is that
        // of its closing tag.
        const size_t tagStart = xml.rfind('<', at);
        if (tagStart == std::string_view::npos || xml[tagStart + 1] == '/') continue;
        const size_t end = xml.find('<', at);
        if (end == std::string_view::npos) break;
        const std::string_view href = xml.substr(at, end - at);
        // "/dav/saves/park" gives "park"; an href without a slash is kept whole, again by npos + 1
        // being 0.
        if (!href.empty() && href.back() != '/') names.emplace_back(href.substr(href.rfind('/') + 1));
        at = end;
    }
    return names;
}

}  // namespace

SavedGameAnswer WebDavSlotStorage::Check() { return Judge(_client.List("", true)); }

SlotStorage::ReadResult WebDavSlotStorage::Read(std::string_view name) {
    Reply reply = _client.Get(name);
    ReadResult result;
    // Must come before Judge, which would report a file not yet written as a lacking folder.
    if (reply.answered() && reply.status == 404) {
        result.answer = SavedGameAnswer::Success();
        result.missing = true;
        return result;
    }
    result.answer = Judge(reply);
    if (result.answer.ok()) result.bytes = std::move(reply.body);
    return result;
}

SavedGameAnswer WebDavSlotStorage::WriteWhole(std::string_view name, std::string_view bytes) {
    SavedGameAnswer answer = Upload(name, bytes);
    const size_t slash = name.rfind('/');
    // A name without a slash has no folder to make, so its failure stands. Only the innermost
    // folder is made: for "a/b/park" that is "a/b/".
    if (answer.status == SavedGameStatus::BadInputError && slash != std::string_view::npos) {
        // The first file of a sub-folder: make the folder, then try once more.
        const Reply made = _client.MakeFolder(std::string(name.substr(0, slash + 1)));
        // WebDAV answers 405 when the folder is already there, so the second upload still goes
        // ahead.
        if (!made.success() && made.status != 405) return Judge(made);
        answer = Upload(name, bytes);
    }
    return answer;
}

SavedGameAnswer WebDavSlotStorage::Upload(std::string_view name, std::string_view bytes) {
    const std::string aside = UploadName(name);
    SavedGameAnswer answer = Judge(_client.Put(aside, bytes));
    if (answer.ok()) answer = Judge(_client.Move(aside, name));
    // Runs after a failed Put as well as a failed Move; its own reply is ignored, so the caller
    // gets the first failure.
    if (!answer.ok()) _client.Delete(aside);  // best effort: a leftover upload is never read as a slot
    return answer;
}

SavedGameAnswer WebDavSlotStorage::Remove(std::string_view name) {
    const Reply reply = _client.Delete(name);
    if (reply.answered() && reply.status == 404) return SavedGameAnswer::Success();
    return Judge(reply);
}

SlotStorage::ListResult WebDavSlotStorage::List(std::string_view folder) {
    std::string name(folder);
    // The slash marks a folder; an empty name stays empty and means the root.
    if (!name.empty() && name.back() != '/') name += '/';
    const Reply reply = _client.List(name);
    ListResult result;
    // A folder not made yet lists as empty, with Success.
    if (reply.answered() && reply.status == 404) {
        result.answer = SavedGameAnswer::Success();
        return result;
    }
    result.answer = Judge(reply);
    if (result.answer.ok()) result.names = HrefFiles(reply.body);
    return result;
}

}  // namespace platform
