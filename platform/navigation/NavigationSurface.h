#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/navigation/NavBox.h"
#include "platform/navigation/NavMeshAgent.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace platform {

struct NavigationSurfaceSettings {
    float cellSize = 1.f;  // ground resolution of the surface
    float cellHeight = 0.5f;
    float agentRadius = 0.5f;  // blocked boxes are widened by this, so a walker never brushes into them
    float agentHeight = 2.f;
};

// The walkable surface of a flat park: the ground box minus the blocked boxes, built once with Recast and
// searched with Detour. Agents use the current surface (MakeCurrent).
class NavigationSurface {
public:
    // Throws std::runtime_error when the surface cannot be built (for example a ground box of no area).
    NavigationSurface(const NavBox& ground, std::span<const NavBox> blocked,
                      NavigationSurfaceSettings settings = {});
    // A surface from the tile data of one built before (tileData()), or none when Detour refuses the data.
    static std::unique_ptr<NavigationSurface> FromTileData(std::string_view tileData, const NavBox& ground,
                                                           NavigationSurfaceSettings settings = {});
    NavigationSurface(const NavigationSurface&) = delete;
    NavigationSurface& operator=(const NavigationSurface&) = delete;
    ~NavigationSurface();

    static NavigationSurface* Current();
    void MakeCurrent();

    // The corners of a walk from `from` to `to`. When `to` cannot be reached the path ends at the nearest
    // reachable point and is not complete; false when `from` is not on the surface (more than five cells
    // off).
    bool FindPath(Vector3 from, Vector3 to, NavMeshPath& path) const;
    // The surface point nearest to `point` within `maxDistance` on the ground plane.
    bool SamplePosition(Vector3 point, float maxDistance, Vector3& onSurface) const;

    int polygonCount() const;
    // The built surface as bytes, to be kept and handed to FromTileData later.
    const std::string& tileData() const { return _tileData; }

private:
    using PolyRef = unsigned int;
    struct Corridor {
        std::vector<PolyRef> polys;
        bool reachesEnd = false;
    };

    struct Empty {};  // a surface with no mesh yet, for Load
    NavigationSurface(Empty, const NavBox& ground, NavigationSurfaceSettings settings);
    // Takes a copy of the tile data; false when Detour refuses it.
    bool Load(std::string_view tileData);

    PolyRef NearestPoly(Vector3 point, float reach, Vector3& nearest) const;
    const Corridor* CorridorBetween(PolyRef start, PolyRef end, Vector3 from, Vector3 to) const;

    NavigationSurfaceSettings _settings;
    float _groundReach = 0.f;  // far enough to find the surface from anywhere over the ground
    std::string _tileData;                  // as built, for tileData()
    std::vector<unsigned char> _meshData;   // the copy Detour works in
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    // Many walkers go between the same few places; the polygon corridor between two polygons is searched
    // once and reused, and only the cheap corner pass runs per walk.
    mutable std::unordered_map<std::uint64_t, Corridor> _corridors;
};

}  // namespace platform
