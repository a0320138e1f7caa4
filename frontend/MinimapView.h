#pragma once

#include <SDL.h>

#include <vector>

namespace platform {
class Camera;
class SpriteRenderer;
}  // namespace platform

namespace frontend {

// The minimap in a corner of the window: the park's ground seen by the minimap camera, a dot for every
// visitor and animal, and the outline of what the main camera shows.
class MinimapView {
public:
    explicit MinimapView(SDL_Renderer* renderer) : _renderer(renderer) {}
    // `main`: the park's camera; `pictures`: the park's pictures of this frame.
    // It stands in the HUD's left column (MainHudLayout::kMinimap).
    void Draw(const platform::Camera& main, const std::vector<const platform::SpriteRenderer*>& pictures);

private:
    SDL_Renderer* _renderer;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_FRect> _dots;
};

}  // namespace frontend
