#pragma once

#include <SDL.h>

#include <vector>

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace frontend {

class ArtLibrary;
class FrameObjects;

// The minimap in a corner of the window: the park's ground seen by the minimap camera, a dot for every
// visitor and animal, and the outline of what the main camera shows.
class MinimapView {
public:
    // `art` colours the ground's pictures by their mean colours (without it they show their tint).
    explicit MinimapView(SDL_Renderer* renderer, ArtLibrary* art = nullptr) : _renderer(renderer), _art(art) {}
    // `main`: the park's camera; `objects`: this frame's pictures and their places.
    // It stands in the HUD's left column (MainHudLayout::kMinimap).
    void Draw(const platform::Camera& main, const FrameObjects& objects);

private:
    SDL_Color GroundColour(const platform::SpriteRenderer& shape) const;

    SDL_Renderer* _renderer;
    ArtLibrary* _art;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_FRect> _dots;
};

}  // namespace frontend
