#pragma once

#include <SDL.h>

namespace frontend {

// A picture ready to draw: where it lies on its texture (a shared sheet, or a texture of its own).
struct ArtPicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    SDL_Rect source{};  // where in `texture` the picture lies
    // The same place as texture coordinates, 0 to 1.
    float u0 = 0.f;
    float v0 = 0.f;
    float u1 = 1.f;
    float v1 = 1.f;
    // The picture's mean colour under its opaque parts: a drawing seen from far off is drawn as this.
    SDL_Color average{0, 0, 0, 0};
};

// How large a drawing is shown, in window pixels: `height` is its height unsquashed (its width over its own
// aspect), `squash` how much the view flattens it (a drawing lying on the tilted ground is shown lower than
// it is deep). Zero height asks for the drawing's own size.
struct PictureSize {
    float height = 0.f;
    float squash = 1.f;
};

}  // namespace frontend
