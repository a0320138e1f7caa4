#pragma once

#include "platform/art/Color.h"

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace frontend {

struct ArtPicture;
class ArtLibrary;

// Zoomed far out the park is drawn plainer, so a crowd of ten thousand stays readable and cheap: each visitor
// is a small figure in one of a few coats (one picture, so the whole crowd is one run of quads), and the
// ground's pictures are drawn as their mean colours. A thick crowd is drawn as figures at any zoom.
namespace FarView {

// Below this many window pixels to a park unit, at a UI scale of 1, the view is far (at 1280 x 720 a zoom out
// past 218 units). The mark grows with the UI scale, so a large window's far view starts where the park's
// pictures look as small beside its HUD as in a small one.
inline constexpr float kPixelsPerUnit = 1.65f;
// The figure's height in park units, about a third of a visitor's: a dot with a head.
inline constexpr float kFigureHeight = 5.f;

bool IsFar(const platform::Camera& camera, float uiScale);

// A crowd seen this thick (more than kDense crowd pictures in the view) is drawn as figures at any zoom too:
// the faces would only cover each other, and drawing thousands of them costs the frame. It is judged by the
// last frame's count, with a margin, so a crowd near the mark does not flicker between the two looks.
class Crowd {
public:
    static constexpr int kDense = 2000;
    static constexpr int kThin = 1600;

    bool Figures(bool far) const { return far || _dense; }
    void Seen(int inView) { _dense = _dense ? inView > kThin : inView > kDense; }

private:
    bool _dense = false;
};

// The picture a crowd member is drawn as from far off, and the coat it is tinted in (the same for a visitor
// all its life, so the crowd does not flicker).
const ArtPicture& Figure(ArtLibrary& art, float pixelsTall);
platform::Color Coat(const platform::SpriteRenderer& picture);

}  // namespace FarView
}  // namespace frontend
