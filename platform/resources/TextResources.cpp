/*
 * Turns an extension-less resource path into a file under one process-wide root and reads it
 * whole. Load goes through Locate, so both apply the same path check and lookup, and a root set
 * with SetRoot affects only the calls made after it.
 */
#include "platform/resources/TextResources.h"

#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "content";
    return root;
}

// Resource paths come from code and content, but a content file could still name "../x": stay inside the root.
bool IsSafeRelative(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void TextResources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& TextResources::Root() { return RootPath(); }

std::optional<std::filesystem::path> TextResources::Locate(const std::string& path) {
    const std::filesystem::path relative(path);
    if (!IsSafeRelative(relative)) return std::nullopt;
    for (const char* extension : {".csv", ".txt"}) {
        std::filesystem::path candidate = RootPath() / relative;
        // Appends to the name rather than replacing what follows a dot: "a.b" becomes "a.b.csv".
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> TextResources::Load(const std::string& path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing, which sets failbit on the string stream, yet str() still
    // gives an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform
