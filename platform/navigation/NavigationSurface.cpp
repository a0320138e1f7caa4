/*
 * Builds a Detour navigation mesh with Recast from a flat ground box and the boxes blocking it, or
 * loads one from stored tile bytes, and answers path and nearest-point queries on it. Building
 * goes from height field to polygons to packed tile, and both routes end in Load. A path query
 * snaps its two points to polygons, takes the corridor between them from a cache or a search, and
 * draws that into corner points. Queries share one Detour query object and the cache even though
 * they are const, so they must not run on several threads at once.
 */
#include "platform/navigation/NavigationSurface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "DetourNavMesh.h"
#include "DetourNavMeshBuilder.h"
#include "DetourNavMeshQuery.h"
#include "Recast.h"

namespace platform {

namespace {

static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "corridor keys pack two 32-bit polygon ids");

constexpr unsigned short kWalkFlag = 1;
// Sizes a stack array. A longer corridor is cut off, its last polygon is then not the target's,
// and the path counts as incomplete.
constexpr int kMaxCorridorPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kSearchNodes = 4096;
constexpr std::size_t kCorridorCacheLimit = 1u << 16;
// Walkers may stand a little off the surface (dropped beside a spot, pushed by the park); farther than this
// from it they are not on it.
constexpr float kStartReachCells = 5.f;

// Owns nothing; the destructor clears it when the surface it points to goes away.
NavigationSurface* gCurrent = nullptr;

// Recast objects must go back through their own free functions and not through delete. As a
// template argument the function adds no state to the pointer.
template <typename T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;

void Require(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("navigation surface: ") + step + " failed");
}

void ToArray(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vector3 FromArray(const float* v) {
    return {v[0], v[1], v[2]};
}

float GroundDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The ground rasterised as walkable, the blocked boxes cut out and widened by the walker's radius.
CompactHeightfield BuildWalkableField(rcContext& ctx, const NavBox& ground, std::span<const NavBox> blocked,
                                      const NavigationSurfaceSettings& s) {
    // The top face of the ground box is the walking height. The field reaches 1 below it and the
    // walker's height plus 1 above it: a top at 0 and a height of 2 give -1 to 3.
    const float plane = ground.Max().y;
    float bmin[3];
    float bmax[3];
    ToArray({ground.Min().x, plane - 1.f, ground.Min().z}, bmin);
    ToArray({ground.Max().x, plane + s.agentHeight + 1.f, ground.Max().z}, bmax);
    int width = 0;
    int height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);
    Require(width > 0 && height > 0, "sizing the ground");

    Heightfield field(rcAllocHeightfield());
    Require(field && rcCreateHeightfield(&ctx, *field, width, height, bmin, bmax, s.cellSize, s.cellHeight),
            "creating the height field");
    const float verts[] = {bmin[0], plane, bmin[2], bmax[0], plane, bmin[2],
                           bmax[0], plane, bmax[2], bmin[0], plane, bmax[2]};
    // Two triangles, wound to face up, cover the ground. They are marked walkable directly, so no
    // slope test is needed.
    const int tris[] = {0, 2, 1, 0, 3, 2};
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    Require(rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *field), "rasterising the ground");

    // Recast counts in whole cells, and rounding up keeps the walker from being taken as smaller
    // than it is: 1.9 over a cell height of 0.2 gives 10 cells.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = 1;
    CompactHeightfield compact(rcAllocCompactHeightfield());
    Require(compact && rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *field, *compact),
            "compacting the height field");
    for (const NavBox& box : blocked) {
        float low[3];
        float high[3];
        // The box's own height is ignored and the field's full height used, so even a low box
        // blocks walking, in line with NavBox.
        ToArray({box.Min().x, bmin[1], box.Min().z}, low);
        ToArray({box.Max().x, bmax[1], box.Max().z}, high);
        rcMarkBoxArea(&ctx, low, high, RC_NULL_AREA, *compact);
    }
    const int radiusCells = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    // Must follow the marking, because it shrinks the walkable area around whatever is blocked by
    // then. It also pulls in the ground's outer edge, so a path for the walker's centre keeps its
    // radius clear on all sides.
    Require(rcErodeWalkableArea(&ctx, radiusCells, *compact), "widening the blocked boxes");
    return compact;
}

PolyMesh BuildPolygons(rcContext& ctx, rcCompactHeightfield& compact) {
    // The region step reads these distances, so they have to be built first.
    Require(rcBuildDistanceField(&ctx, compact), "building the distance field");
    // Both limits are areas in cells: at a cell size of 0.25, 64 cells cover 4 square units.
    // Regions under 400 cells are merged into a neighbour where possible.
    const int minRegionArea = 8 * 8;  // smaller islands are slivers no walker needs
    const int mergeRegionArea = 20 * 20;
    Require(rcBuildRegions(&ctx, compact, 0, minRegionArea, mergeRegionArea), "building regions");
    ContourSet contours(rcAllocContourSet());
    Require(contours && rcBuildContours(&ctx, compact, 1.f, 0, *contours, RC_CONTOUR_TESS_WALL_EDGES),
            "tracing contours");
    PolyMesh mesh(rcAllocPolyMesh());
    Require(mesh && rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *mesh), "building polygons");
    // Blocked boxes and the widening can use up all the ground; such a surface is refused here
    // instead of being packed.
    Require(mesh->npolys > 0, "finding any walkable ground");
    // Detour passes over polygons that share no flag with the query filter, so without this step
    // no search would find anything.
    for (int i = 0; i < mesh->npolys; ++i)
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    return mesh;
}

// Flat ground needs no height detail: Detour makes its own from the polygons when none is given.
std::pair<unsigned char*, int> BuildTileData(const rcPolyMesh& mesh, const NavigationSurfaceSettings& s) {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    // Detour takes these in world units, not in the cell counts given to Recast. A climb of one
    // cell height matches the climb of 1 cell used for the height field.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.cellHeight;
    std::copy(mesh.bmin, mesh.bmin + 3, params.bmin);
    std::copy(mesh.bmax, mesh.bmax + 3, params.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing the navigation mesh");
    // Detour allocated the data, and the caller must release it with dtFree.
    return {data, size};
}

}  // namespace

// Prepares what both ways of making a surface share, but no mesh: the object cannot answer queries
// until Load succeeds. The reach is the longer ground side, 60 for a ground of 60 by 40, so a
// target anywhere on the ground can find a polygon.
NavigationSurface::NavigationSurface(Empty, const NavBox& ground, NavigationSurfaceSettings settings)
    : _settings(settings),
      _groundReach(std::max(ground.size.x, ground.size.z)),
      _mesh(nullptr, dtFreeNavMesh),
      _query(nullptr, dtFreeNavMeshQuery),
      _filter(std::make_unique<dtQueryFilter>()) {
    _filter->setIncludeFlags(kWalkFlag);
}

NavigationSurface::NavigationSurface(const NavBox& ground, std::span<const NavBox> blocked,
                                     NavigationSurfaceSettings settings)
    : NavigationSurface(Empty{}, ground, settings) {
    // The cell sizes are divisors later on, so zero has to be refused before any building starts.
    Require(settings.cellSize > 0.f && settings.cellHeight > 0.f && settings.agentHeight > 0.f &&
                settings.agentRadius >= 0.f,
            "checking the settings");
    Require(ground.size.x > 0.f && ground.size.z > 0.f, "sizing the ground");
    // The false turns off Recast's logging and timers.
    rcContext ctx(false);
    CompactHeightfield compact = BuildWalkableField(ctx, ground, blocked, settings);
    PolyMesh polygons = BuildPolygons(ctx, *compact);
    auto [data, size] = BuildTileData(*polygons, settings);
    const std::string_view built(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    const bool loaded = Load(built);
    // Load has made its own copies by now, and freeing before the check means a failed load leaks
    // nothing when Require throws.
    dtFree(data);
    Require(loaded, "loading the navigation mesh");
}

// Refused bytes give null, where the building constructor throws. The ground is used only for how
// far a path's target may lie from its polygon.
std::unique_ptr<NavigationSurface> NavigationSurface::FromTileData(std::string_view tileData, const NavBox& ground,
                                                                   NavigationSurfaceSettings settings) {
    std::unique_ptr<NavigationSurface> surface(new NavigationSurface(Empty{}, ground, settings));
    if (!surface->Load(tileData)) return nullptr;
    return surface;
}

bool NavigationSurface::Load(std::string_view tileData) {
    // Detour reads the header before it trusts the rest: anything shorter than one is refused here.
    if (tileData.size() < sizeof(dtMeshHeader)) return false;
    _tileData.assign(tileData);
    // Detour writes its links into the data it is given, so it gets a working copy of its own and the kept
    // bytes stay as built; the mesh points into that copy and must not free it.
    _meshData.assign(tileData.begin(), tileData.end());
    _mesh.reset(dtAllocNavMesh());
    // The zero flags leave out DT_TILE_FREE_DATA, so _meshData stays the owner and must not be
    // resized while the mesh is in use.
    if (!_mesh || dtStatusFailed(_mesh->init(_meshData.data(), static_cast<int>(_meshData.size()), 0))) return false;
    _query.reset(dtAllocNavMeshQuery());
    return _query && dtStatusSucceed(_query->init(_mesh.get(), kSearchNodes));
}

NavigationSurface::~NavigationSurface() {
    // Only the current surface clears the pointer, so destroying an old one after its successor
    // was made current leaves the successor in place.
    if (gCurrent == this) gCurrent = nullptr;
}

NavigationSurface* NavigationSurface::Current() {
    return gCurrent;
}

void NavigationSurface::MakeCurrent() {
    gCurrent = this;
}

int NavigationSurface::polygonCount() const {
    const dtNavMesh& mesh = *_mesh;
    // The mesh is made from a single tile, so tile 0 holds all the polygons.
    return mesh.getTile(0)->header->polyCount;
}

NavigationSurface::PolyRef NavigationSurface::NearestPoly(Vector3 point, float reach,
                                                          Vector3& nearest) const {
    float center[3];
    ToArray(point, center);
    float found[3] = {};
    dtPolyRef ref = 0;
    // A close look first: most points lie on the surface, and a small box touches few polygons.
    const float closeReach = std::min(reach, 2.f * _settings.cellSize);
    for (const float r : {closeReach, reach}) {
        // These are half sizes: a reach of 0.5 looks 0.5 to each side. Up and down the limit is
        // the walker's height plus 1, however wide the reach.
        const float extents[3] = {r, _settings.agentHeight + 1.f, r};
        // Detour also reports success when the box holds no polygon, with a zero ref, so both
        // tests are needed.
        if (dtStatusSucceed(_query->findNearestPoly(center, extents, _filter.get(), &ref, found)) &&
            ref != 0) {
            nearest = FromArray(found);
            return ref;
        }
    }
    return 0;
}

const NavigationSurface::Corridor* NavigationSurface::CorridorBetween(PolyRef start, PolyRef end,
                                                                      Vector3 from, Vector3 to) const {
    // The start goes in the upper half, so the way from A to B and the way back are separate
    // entries. The points are not part of the key: a corridor found for one pair of points serves
    // others in the same two polygons.
    const std::uint64_t key = (static_cast<std::uint64_t>(start) << 32) | end;
    if (auto it = _corridors.find(key); it != _corridors.end()) return &it->second;

    float a[3];
    float b[3];
    ToArray(from, a);
    ToArray(to, b);
    dtPolyRef polys[kMaxCorridorPolys];
    int count = 0;
    const dtStatus status =
        _query->findPath(start, end, a, b, _filter.get(), polys, &count, kMaxCorridorPolys);
    if (dtStatusFailed(status) || count == 0) return nullptr;
    // The cache is emptied whole when full, so a returned corridor must be used before the next
    // call. Failed searches are not stored and are tried again.
    if (_corridors.size() >= kCorridorCacheLimit) _corridors.clear();
    // The partial flag marks a search that could not reach the target; the last polygon also
    // catches a corridor cut off by the array's size.
    Corridor corridor{{polys, polys + count},
                      !dtStatusDetail(status, DT_PARTIAL_RESULT) && polys[count - 1] == end};
    return &_corridors.emplace(key, std::move(corridor)).first->second;
}

bool NavigationSurface::FindPath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    path = NavMeshPath{};
    Vector3 start;
    Vector3 end;
    // The start must lie near the surface, within 1.25 at a cell size of 0.25, while the target
    // may be anywhere in the ground's reach and is moved to the nearest walkable point.
    const PolyRef startRef = NearestPoly(from, kStartReachCells * _settings.cellSize, start);
    const PolyRef endRef = NearestPoly(to, _groundReach, end);
    if (startRef == 0 || endRef == 0) return false;
    const Corridor* corridor = CorridorBetween(startRef, endRef, start, end);
    if (corridor == nullptr) return false;

    float a[3];
    float b[3];
    ToArray(start, a);
    ToArray(end, b);
    // The corridor stops short of the target, so the end moves to the closest point on its last
    // polygon; the straight path has to end inside the corridor.
    if (corridor->polys.back() != endRef) {
        _query->closestPointOnPoly(corridor->polys.back(), b, b, nullptr);
    }
    float corners[kMaxCorners * 3];
    int count = 0;
    const dtStatus status =
        _query->findStraightPath(a, b, corridor->polys.data(), static_cast<int>(corridor->polys.size()),
                                 corners, nullptr, nullptr, &count, kMaxCorners);
    if (dtStatusFailed(status) || count == 0) return false;
    path.corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) path.corners.push_back(FromArray(&corners[i * 3]));
    // Measured from the point asked for, not the snapped one: a target 3 units inside a blocked
    // box gives a usable path that is still not complete.
    path.complete = corridor->reachesEnd && GroundDistance(to, path.corners.back()) <= _settings.cellSize;
    return true;
}

bool NavigationSurface::SamplePosition(Vector3 point, float maxDistance, Vector3& onSurface) const {
    Vector3 nearest;
    if (NearestPoly(point, maxDistance, nearest) == 0) return false;
    // The search area is a box, so its corners lie farther out than the limit: with 2, a point 2
    // away on both axes is about 2.83 off and is refused.
    if (GroundDistance(point, nearest) > maxDistance) return false;
    onSurface = nearest;
    return true;
}

}  // namespace platform
