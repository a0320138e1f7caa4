#include "screens/RowPlaceholder.h"

#include <set>

#include "platform/Log.h"
#include "services/AssetBundleDocument.h"

namespace RowPlaceholder {
namespace {

constexpr platform::Color kPlate{150, 150, 160, 255};

}  // namespace

// Before the bundles are loaded (screens built for a test) the name is kept: the front-end decides.
void ShowItemArt(platform::Picture& picture, const std::string& name) {
    const auto& bundles = Singleton<AssetBundleDocument>::Instance().bundles;
    const auto item = static_cast<size_t>(EAssetBundle::item);
    const bool known = item >= bundles.size() || !bundles[item] ||
                       Singleton<AssetBundleDocument>::Instance().HasAsset(EAssetBundle::item, name);
    if (known && !name.empty()) {
        picture.sprite = {name, static_cast<int>(EAssetBundle::item)};
        picture.color = platform::Color::White();
        return;
    }
    WarnOnce("the item bundle has no picture '" + name + "'; a plate stands in for it");
    picture.sprite = {};
    picture.color = kPlate;
}

void WarnOnce(const std::string& problem) {
    static std::set<std::string> told;  // screens run on the main thread only
    if (told.insert(problem).second) platform::Log::Warning(problem);
}

}  // namespace RowPlaceholder
