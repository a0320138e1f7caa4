#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Text resources packaged with the game, found by a path without extension ("CSV/zootable"). A resource
// "A/b" is the file <root>/A/b.csv or, failing that, <root>/A/b.txt, read as UTF-8 bytes.
class TextResources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The resource's text, or nothing when there is no such resource or the path would leave the root.
    static std::optional<std::string> Load(const std::string& path);

    // Where the resource would be read from, or nothing for a path that would leave the root.
    static std::optional<std::filesystem::path> Locate(const std::string& path);
};

}  // namespace platform
