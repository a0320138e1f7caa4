#pragma once

#include <string>

#include "platform/engine/SpriteRenderer.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class ParkLayout;

// The park's looks: grass, paths, enclosure floors, buildings and the pictures standing in the park, laid on
// the scene objects the layout made. Only the front-end draws them; a headless run carries them unseen.
namespace ParkArt {

// A standing picture from the item bundle, `height` world units tall.
platform::SpriteRenderer& AddItemPicture(platform::GameObject& object, const std::string& name, float height);

// Dresses every piece of the layout under `park` (the objects BuildScene made, with the lanes' and the
// bus's children already fitted).
void Dress(const ParkLayout& layout, platform::Transform& park);

}  // namespace ParkArt
