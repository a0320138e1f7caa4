#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/art/Color.h"
#include "platform/art/Sprite.h"

namespace platform {

// A picture in the park, drawn by the front-end through the main camera, back to front. A ground shape lies
// flat (grass, paths, enclosure floors: `size` x by z); a standing picture faces the camera at its object's
// position (`size` x wide, y tall, its foot on the object). Without a sprite the shape is drawn in `color`;
// with one the picture is tinted by it.
class SpriteRenderer : public CopyableBehaviour<SpriteRenderer> {
public:
    enum class Shape { Ground, Standing };

    Shape shape = Shape::Standing;
    Sprite sprite;
    Color color = Color::White();
    Vector3 size{10.f, 10.f, 10.f};
    // Ground shapes are drawn in this order first (low to high), so a path lies on the grass.
    int sortingOrder = 0;
    // A ground picture repeats every `tile` units along x and z, tiles lined up across shapes (0: the picture
    // is laid once over the whole shape).
    float tile = 0.f;
    // One of a crowd of alike pictures (a visitor): seen from far off it is drawn as a small figure.
    bool crowd = false;
};

}  // namespace platform
