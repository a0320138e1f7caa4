#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bundles/AssetBundle.h"

namespace platform {

// Asks for the bundle packed at a folder; the game polls isDone() once per frame. A bundle is a folder with a
// "manifest.txt" naming one asset per line. The manifest is read on the main thread when first polled: it is
// a short list, and reading it there keeps a seeded run repeatable frame for frame.
class AssetBundleRequest {
public:
    explicit AssetBundleRequest(std::string path) : _path(std::move(path)) {}

    bool isDone();
    // The bundle once done, or nothing when it could not be read (error() says why).
    std::shared_ptr<AssetBundle> bundle();
    const std::string& error();

private:
    struct Result {
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
    };
    static Result Load(const std::string& path);
    const Result& Collect();

    std::string _path;
    std::optional<Result> _result;
};

}  // namespace platform
