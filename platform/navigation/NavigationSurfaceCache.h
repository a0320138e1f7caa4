#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/navigation/NavigationSurface.h"

namespace platform {

// Keeps built walkable surfaces in a folder, so a park whose layout has not changed is built once rather
// than at every start (building takes about a fifth of a second). A kept surface is named after a digest of
// everything it was built from; one that is damaged, cut short or from another version is built again and
// replaced. Keeping it is a help, not a need: a folder that cannot be written only costs the time.
class NavigationSurfaceCache {
public:
    explicit NavigationSurfaceCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::unique_ptr<NavigationSurface> Surface(const NavBox& ground, std::span<const NavBox> blocked,
                                               NavigationSurfaceSettings settings = {});

    // The file a surface built from these inputs is kept in.
    std::filesystem::path FileFor(const NavBox& ground, std::span<const NavBox> blocked,
                                  const NavigationSurfaceSettings& settings) const;

    // Whether the last Surface() call found its surface kept (false: it was built).
    bool lastWasKept() const { return _lastWasKept; }

private:
    std::filesystem::path _folder;
    bool _lastWasKept = false;
};

}  // namespace platform
