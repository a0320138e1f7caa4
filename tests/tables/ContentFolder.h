#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "platform/resources/TextResources.h"

// A throw-away content folder for table tests. While it lives, text resources are read from it; the
// previous root comes back and the folder is removed when it goes.
class ContentFolder {
public:
    ContentFolder() : _previousRoot(platform::TextResources::Root()) {
        // Test processes run side by side: the clock and a random draw keep their folders apart.
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        _root = std::filesystem::temp_directory_path() /
                ("tuskara-tables-" + std::to_string(stamp) + "-" + std::to_string(std::random_device{}()) +
                 "-" + std::to_string(counter++));
        std::filesystem::create_directories(_root / "CSV");
        platform::TextResources::SetRoot(_root);
    }
    ~ContentFolder() {
        platform::TextResources::SetRoot(_previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes resource `path` ("CSV/zootable") with exactly these bytes.
    void Write(std::string_view path, std::string_view text) const {
        std::ofstream file(_root / (std::string(path) + ".csv"), std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void Remove(std::string_view path) const {
        std::filesystem::remove(_root / (std::string(path) + ".csv"));
    }

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _previousRoot;
    std::filesystem::path _root;
};
