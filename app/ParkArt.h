#pragma once

#include <set>
#include <string>

#include "platform/engine/SpriteRenderer.h"
#include "tables/ZooTable.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class ParkLayout;

// The park's looks: grass, paths, the habitats, buildings and the pictures standing in the park, laid on the
// scene objects the layout made. Only the front-end draws them; a headless run carries them unseen.
namespace ParkArt {

// A standing picture from the item bundle, `height` world units tall.
platform::SpriteRenderer& AddItemPicture(platform::GameObject& object, const std::string& name, float height);

// The habitat drawing of an enclosure whose animal is the zoo record named `animal`, and the empty lot of a
// locked one.
std::string HabitatPicture(const std::string& animal);
inline constexpr const char* kLockedLot = "habitat_locked";
// The stall a field shop of that name stands in, its awning in the shop's colours and its sign over it.
std::string KioskPicture(const std::string& shop);
// Item pictures the window draws over the park's own as it moves: the bus halted with its door open, the
// coin of a paid ticket and the sparkles of a raised level.
inline constexpr const char* kOpenBus = "bus_open";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kSparkle = "sparkle";

// Dresses every piece of the layout under `park` (the objects BuildScene made, with the lanes' and the
// bus's children already fitted).
void Dress(const ParkLayout& layout, platform::Transform& park);

// Every item picture Dress lays in the park of `layout` with the animals of `zoo`, habitats of locked and
// owned enclosures alike, and those the window draws over them.
std::set<std::string> PictureNames(const ParkLayout& layout, const ZooRows& zoo);

}  // namespace ParkArt
