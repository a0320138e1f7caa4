#pragma once

#include <filesystem>

#include "platform/cloud/SlotStorage.h"

namespace platform {

// Slot files in a plain folder, for a folder that a sync tool keeps in step between machines. The folder
// itself must exist (a sync folder that is not mounted is an error, not a place to start afresh); folders
// below it are made as needed. Writes are atomic renames, like the save file's.
class FolderSlotStorage : public SlotStorage {
public:
    FolderSlotStorage(std::filesystem::path folder, std::size_t maxBytes)
        : _folder(std::move(folder)), _maxBytes(maxBytes) {}

    SavedGameAnswer Check() override;
    ReadResult Read(std::string_view name) override;
    SavedGameAnswer WriteWhole(std::string_view name, std::string_view bytes) override;
    ListResult List(std::string_view folder) override;
    SavedGameAnswer Remove(std::string_view name) override;

private:
    std::filesystem::path _folder;
    std::size_t _maxBytes;
};

}  // namespace platform
