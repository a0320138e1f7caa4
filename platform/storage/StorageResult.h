#pragma once

#include <string>
#include <utility>

namespace platform {

// The outcome of a write to disk: success, or failure with a message fit for the log and the player.
struct StorageResult {
    bool ok = false;
    std::string error;

    static StorageResult Success() { return {true, {}}; }
    static StorageResult Failure(std::string message) { return {false, std::move(message)}; }

    explicit operator bool() const { return ok; }
};

}  // namespace platform
