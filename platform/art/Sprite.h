#pragma once

#include <string>

namespace platform {

// A picture by name in one of the loaded art bundles (by the bundle's index); the front-end fetches the
// pixels. An empty name means no picture.
struct Sprite {
    std::string name;
    int bundle = -1;

    bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace platform
