/*
 * Builds a list of candidate content folders, most preferred first, and returns the first that
 * contains a CSV folder, or nothing when none does.
 */
#include "cli/ContentLocation.h"

#include <cstdlib>
#include <vector>

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

bool HoldsContent(const std::filesystem::path& folder) {
    // The error_code overload turns a failed lookup into false, so the search moves on to the next
    // candidate instead of throwing.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder / "CSV", error);
}

}  // namespace

std::optional<std::filesystem::path> FindContentDir() {
    std::vector<std::filesystem::path> candidates;
    if (const char* chosen = std::getenv("TUSKARA_CONTENT_DIR"); chosen != nullptr && *chosen != '\0') {
        candidates.emplace_back(chosen);
    }
    const auto program = ProgramFolder();
    if (!program.empty()) {
        // A program at /usr/bin/tuskara gives /usr/share/tuskara/content here.
        candidates.push_back(program.parent_path() / "share" / "tuskara" / "content");
        candidates.push_back(program / "content");
    }
    candidates.emplace_back(TUSKARA_SOURCE_CONTENT_DIR);
    for (const auto& candidate : candidates) {
        if (HoldsContent(candidate)) return candidate;
    }
    return std::nullopt;
}
