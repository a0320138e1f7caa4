#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

// A bundle of the game's packed art: its name and the names of the assets it holds (in its manifest).
struct AssetBundle {
    std::string name;
    std::vector<std::string> assetNames;

    bool Contains(const std::string& asset) const {
        return std::find(assetNames.begin(), assetNames.end(), asset) != assetNames.end();
    }
};

}  // namespace platform
