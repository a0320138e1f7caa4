#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/navigation/NavBox.h"
#include "tables/ZooTable.h"

namespace platform {
class NavigationSurface;
class NavigationSurfaceCache;
class Transform;
}  // namespace platform

// The park layout breaks a content rule. The one-line message names the resource and, for a fault in one
// row, the row (data rows counted from 1).
class ParkLayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ParkPieceKind { Ground, Path, Lane, Enclosure, Building, Shop, BusStop, Bus, Point, Arrival };

// One thing placed in the park.
struct ParkPiece {
    ParkPieceKind kind = ParkPieceKind::Point;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    platform::Vector3 position;
    platform::Vector3 size;            // zero for a point
    platform::Vector3 queueDirection;  // lanes: the way the queue runs from the counter, unit length

    platform::NavBox Box() const { return {position, size}; }
};

// The park's ground, paths, lanes, enclosures, buildings and points, read from the text resource
// "park/layout" (format in content/park/README.md) and checked against the zoo table.
class ParkLayout {
public:
    static constexpr std::string_view kResourcePath = "park/layout";
    static constexpr std::string_view kReturnPointName = "ReturnPoint";
    static constexpr std::string_view kZooPointTag = "ZooPoint";
    static constexpr std::size_t kLaneCount = 4;

    // Throws ParkLayoutError for a missing resource or a layout that breaks a content rule.
    static ParkLayout Load(const ZooRows& zooTable, std::string_view resourcePath = kResourcePath);
    static ParkLayout Parse(std::string_view text, const ZooRows& zooTable, std::string_view resourcePath);

    const std::vector<ParkPiece>& pieces() const { return _pieces; }
    std::vector<const ParkPiece*> OfKind(ParkPieceKind kind) const;
    std::vector<const ParkPiece*> ZooPoints() const;
    const ParkPiece& Ground() const;
    const ParkPiece& Arrival() const;
    const ParkPiece& ReturnPoint() const;
    // Everything visitors walk around: enclosures, buildings, field shops and the bus stop.
    std::vector<platform::NavBox> BlockedBoxes() const;
    // The walkable surface: the ground minus the blocked boxes; built, or taken from `cache` when it keeps one
    // built from the same layout.
    std::unique_ptr<platform::NavigationSurface> BuildSurface() const;
    std::unique_ptr<platform::NavigationSurface> BuildSurface(platform::NavigationSurfaceCache& cache) const;

    // One scene object per piece under `parent`, with the piece's name, tag, layer and world position; a
    // piece with a size carries a BoxCollider of that size, a lane also a TriggerVolume for its counter and
    // faces along its queue.
    void BuildScene(platform::Transform& parent) const;

private:
    explicit ParkLayout(std::vector<ParkPiece> pieces) : _pieces(std::move(pieces)) {}
    const ParkPiece& Only(ParkPieceKind kind) const;

    std::vector<ParkPiece> _pieces;
};
