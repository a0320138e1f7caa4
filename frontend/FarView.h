#pragma once

#include "platform/widgets/Color.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace frontend {

struct ArtPicture;
class ArtLibrary;

// Zoomed far out the park is drawn plainer, so a crowd of ten thousand stays readable and cheap: each visitor
// is a small figure in one of a few coats (one picture, so the whole crowd is one run of quads), and the
// ground's pictures are drawn as their mean colours.
namespace FarView {

// Below this many window pixels to a park unit the view is far (at 1280 x 720 a zoom out past 218 units).
inline constexpr float kPixelsPerUnit = 1.65f;
// The figure's height in park units, a little under a visitor's.
inline constexpr float kFigureHeight = 10.f;

bool IsFar(const platform::Camera& camera);

// The picture a crowd member is drawn as from far off, and the coat it is tinted in (the same for a visitor
// all its life, so the crowd does not flicker).
const ArtPicture& Figure(ArtLibrary& art, float pixelsTall);
platform::Color Coat(const platform::SpriteRenderer& picture);

}  // namespace FarView
}  // namespace frontend
