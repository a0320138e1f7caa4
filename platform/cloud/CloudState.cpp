#include "platform/cloud/CloudState.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

constexpr std::string_view kHeader = "tuskara-cloud-state 1";

CloudState Read(const std::filesystem::path& folder) {
    CloudState state;
    const auto read = AtomicFile::ReadAll(folder / CloudState::FileName);
    if (!read.ok() || read.bytes.rfind(kHeader, 0) != 0) return state;
    size_t start = kHeader.size();
    while (start < read.bytes.size()) {
        size_t end = read.bytes.find('\n', start);
        if (end == std::string::npos) end = read.bytes.size();
        const std::string line = read.bytes.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        if (key == "writer") state.writer = line.substr(equals + 1);
        else if (key == "park") state.park = line.substr(equals + 1);
        else if (key.rfind("seen.", 0) == 0) state.seen[key.substr(5)] = line.substr(equals + 1);
        else if (key.rfind("declined.", 0) == 0) state.declined[key.substr(9)] = line.substr(equals + 1);
    }
    return state;
}

}  // namespace

std::string CloudState::RandomToken() {
    static thread_local std::mt19937_64 draw{std::random_device{}()};
    char token[33];
    std::snprintf(token, sizeof token, "%016llx%016llx", static_cast<unsigned long long>(draw()),
                  static_cast<unsigned long long>(draw()));
    return token;
}

CloudState CloudState::Load(const std::filesystem::path& folder) {
    CloudState state = Read(folder);
    if (!state.writer.empty()) return state;
    // The saves' worker and the leaderboard's may both find no id during the park's first cloud save: one
    // draws it and the other reads that one back, or the park would stand on the board under two ids.
    static std::mutex drawing;
    const std::lock_guard lock(drawing);
    state = Read(folder);
    if (state.writer.empty()) {
        state.writer = RandomToken();
        state.Save(folder);  // the park keeps this id from now on
    }
    return state;
}

bool CloudState::Save(const std::filesystem::path& folder) const {
    std::string text = std::string(kHeader) + "\nwriter=" + writer + "\n";
    if (!park.empty()) text += "park=" + park + "\n";
    for (const auto& [slot, version] : seen) text += "seen." + slot + "=" + version + "\n";
    for (const auto& [slot, version] : declined) text += "declined." + slot + "=" + version + "\n";
    return AtomicFile::WriteAtomically(folder / FileName, text).ok;
}

}  // namespace platform
