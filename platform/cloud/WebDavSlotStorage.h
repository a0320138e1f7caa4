#pragma once

#include "platform/cloud/SlotStorage.h"
#include "platform/net/WebDavClient.h"

namespace platform {

// Slot files in a WebDAV folder. A file is written as a fresh upload beside its place and then moved over it
// by the server in one step, so a dropped connection leaves the old file whole.
class WebDavSlotStorage : public SlotStorage {
public:
    explicit WebDavSlotStorage(WebDavClient client) : _client(std::move(client)) {}

    SavedGameAnswer Check() override;
    ReadResult Read(std::string_view name) override;
    SavedGameAnswer WriteWhole(std::string_view name, std::string_view bytes) override;
    ListResult List(std::string_view folder) override;
    SavedGameAnswer Remove(std::string_view name) override;

private:
    SavedGameAnswer Upload(std::string_view name, std::string_view bytes);
    WebDavClient _client;
};

}  // namespace platform
