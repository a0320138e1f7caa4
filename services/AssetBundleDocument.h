#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/AssetBundle.h"
#include "holders/Singleton.h"

// The bundles' places in the list, in the order the start-up loads them.
enum class EAssetBundle : int { animal = 0, item = 1, particle = 2 };

// The art bundles loaded at start-up, in load order.
class AssetBundleDocument {
    friend class Singleton<AssetBundleDocument>;

public:
    AssetBundleDocument(const AssetBundleDocument&) = delete;
    AssetBundleDocument& operator=(const AssetBundleDocument&) = delete;

    std::vector<std::shared_ptr<platform::AssetBundle>> bundles;

    // Whether the bundle at `bundlename` holds an asset named `filename`.
    bool HasAsset(EAssetBundle bundlename, const std::string& filename) const {
        const auto index = static_cast<size_t>(bundlename);
        return index < bundles.size() && bundles[index] && bundles[index]->Contains(filename);
    }

protected:
    AssetBundleDocument() = default;
};
