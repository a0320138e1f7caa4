#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/SavedGameTypes.h"
#include "platform/net/WebDavClient.h"

namespace platform {

// The files of the cloud remote, whatever keeps them. Each call finishes before it returns; the saved-games
// service makes them on its worker thread. Names are relative, with "/" between folders.
class SlotStorage {
public:
    struct ReadResult {
        SavedGameAnswer answer;
        bool missing = false;  // answered, but there is no such file (answer is Success)
        std::string bytes;
    };
    struct ListResult {
        SavedGameAnswer answer;
        std::vector<std::string> names;  // file names in the folder, without the folder
    };

    virtual ~SlotStorage() = default;
    // Whether the remote answers with the stored credentials.
    virtual SavedGameAnswer Check() = 0;
    virtual ReadResult Read(std::string_view name) = 0;
    // Replaces the file whole or not at all: what a reader finds is the old file or the new one.
    virtual SavedGameAnswer WriteWhole(std::string_view name, std::string_view bytes) = 0;
    virtual ListResult List(std::string_view folder) = 0;
    // Removes the file; one that is not there is no failure.
    virtual SavedGameAnswer Remove(std::string_view name) = 0;

    // The storage of `remote`, or nothing when it is not set up or not usable (see CloudRemote::Problem).
    static std::unique_ptr<SlotStorage> For(const CloudRemote& remote, const WebDavClient::Limits& limits,
                                            const std::atomic<bool>* cancelled);
};

}  // namespace platform
