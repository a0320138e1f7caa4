#pragma once

#include <span>
#include <string>

#include "platform/engine/Vector3.h"

// The things standing along the park's paths and on its plaza (trees, lamps, benches, bins, flower beds,
// planters, the fountain and the ticket arch): pictures only, placed out of the visitors' walking lines.
namespace ParkProps {

struct Prop {
    const char* picture;  // in the item bundle
    platform::Vector3 at;
    float height;  // world units tall
};

std::span<const Prop> All();

}  // namespace ParkProps
