/*
 * Reads a bundle folder's manifest on the first call to isDone, bundle or error, whichever comes
 * first, and answers later calls from the kept result.
 */
#include "platform/bundles/AssetBundleRequest.h"

#include <filesystem>
#include <fstream>

namespace platform {

// True even when the load failed, so a caller has to look at bundle() for null.
bool AssetBundleRequest::isDone() {
    Collect();
    return true;
}

const AssetBundleRequest::Result& AssetBundleRequest::Collect() {
    // A failure is kept too: trying the folder again takes a new request.
    if (!_result) _result = Load(_path);
    return *_result;
}

std::shared_ptr<AssetBundle> AssetBundleRequest::bundle() { return Collect().bundle; }

const std::string& AssetBundleRequest::error() { return Collect().error; }

AssetBundleRequest::Result AssetBundleRequest::Load(const std::string& path) {
    const std::filesystem::path folder(path);
    std::ifstream manifest(folder / "manifest.txt");
    if (!manifest) return {nullptr, "no bundle at " + path + " (its manifest.txt cannot be read)"};
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name = folder.filename().string();
    for (std::string line; std::getline(manifest, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) bundle->assetNames.push_back(line);
    }
    return {bundle, {}};
}

}  // namespace platform
