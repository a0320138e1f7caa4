#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

// This park's side of the cloud, in "cloud-state.txt" in its data folder: its writer id (drawn at random the
// first time) and, per slot, the version it last read or wrote. A slot whose version differs was written by
// someone else since.
struct CloudState {
    static constexpr const char* FileName = "cloud-state.txt";

    std::string writer;
    std::map<std::string, std::string> seen;

    // The state of `folder`; without a usable file a fresh writer id is drawn and written at once.
    static CloudState Load(const std::filesystem::path& folder);
    bool Save(const std::filesystem::path& folder) const;

    static std::string RandomToken();
};

}  // namespace platform
