#pragma once

#include <string>

#include "economy/ExtensionMethods.h"
#include "platform/art/Sprite.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Rect.h"

// The shared helpers that only screens need: they know the art bundles, the cameras and the layout.
namespace ExtensionMethods {

// The picture `name` of the art bundle loaded at start-up with index `bundle` (item pictures are bundle
// 1); the front-end draws it from that bundle's pictures.
platform::Sprite GetImage(const std::string& name, int bundle);

// Where the park point `pos`, lowered onto the ground, is seen on the screens: layout units (see
// platform::LayoutSpace) from the top-left corner of `canvasRect` (x right, y down), in the view of the
// camera tagged "UICamera" (the main camera's view when there is none). Nothing is seen without a main
// camera: the result is then (0, 0, 0).
platform::Vector3 GetUICameraPos(platform::Vector3 pos, const platform::Rect& canvasRect);

}  // namespace ExtensionMethods
