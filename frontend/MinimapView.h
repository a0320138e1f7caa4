#pragma once

#include <SDL.h>

#include <vector>

namespace platform {
class Camera;
}  // namespace platform

namespace frontend {

class FrameObjects;

// The minimap in a corner of the window: the park's ground seen by the minimap camera, a dot for every
// visitor and animal, and the outline of what the main camera shows.
class MinimapView {
public:
    explicit MinimapView(SDL_Renderer* renderer) : _renderer(renderer) {}
    // `main`: the park's camera; `objects`: this frame's pictures and their places.
    void Draw(int windowWidth, int windowHeight, const platform::Camera& main, const FrameObjects& objects);

private:
    SDL_Renderer* _renderer;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_FRect> _dots;
};

}  // namespace frontend
