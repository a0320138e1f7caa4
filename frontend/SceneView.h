#pragma once

#include <vector>

#include <SDL.h>

#include "frontend/MinimapView.h"

namespace platform {
class Camera;
class GameObject;
class SpriteRenderer;
}  // namespace platform

struct ImDrawList;

namespace frontend {

class ArtLibrary;

// Draws the park as the main camera sees it: ground shapes first (raised ones as blocks), then the standing
// pictures back to front, then sparkles and the minimap; progress rings go on `overlay`, above the park and
// below the screens.
class SceneView {
public:
    SceneView(SDL_Renderer* renderer, ArtLibrary& art) : _renderer(renderer), _art(art), _minimap(renderer) {}

    // Returns false when there is no main camera (the start and loading scenes).
    bool Draw(int width, int height, ImDrawList& overlay);

private:
    struct Standing {
        const platform::SpriteRenderer* picture;
        float depth;
    };
    void DrawGround(const platform::Camera& camera, const platform::SpriteRenderer& shape);
    void DrawStanding(const platform::Camera& camera, const platform::SpriteRenderer& picture);
    void DrawSparkles(const platform::Camera& camera);
    void DrawRings(const platform::Camera& camera, ImDrawList& overlay);

    SDL_Renderer* _renderer;
    ArtLibrary& _art;
    std::vector<const platform::SpriteRenderer*> _ground;
    std::vector<Standing> _standing;
    std::vector<SDL_Vertex> _vertices;
    MinimapView _minimap;
};

}  // namespace frontend
