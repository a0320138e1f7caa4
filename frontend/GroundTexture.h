#pragma once

#include <vector>

#include <SDL.h>

namespace frontend {

// The park's ground (grass, paths, floors, booths) changes only when the camera moves or zooms or a purchase
// recolours a floor, yet it covers the whole window: drawing it shape by shape every frame was most of a quiet
// park's frame in the software renderer. It is drawn once into a texture of the view's size and that texture
// is shown each frame. The key is the very vertices the shapes make on screen, so whatever would change the
// drawn ground (a camera move, a zoom, a floor's colour, a shape shown, hidden, added or moved) draws it anew.
class GroundTexture {
public:
    // A stretch of the vertices of one opacity and texture: opaque runs are drawn without blending (same
    // pixels, and the software renderer fills them directly instead of blending them pixel by pixel); a run
    // with a texture lays pictures (see ArtLibrary) on the ground.
    struct Run {
        int vertices;
        bool opaque;
        SDL_Texture* texture = nullptr;
    };

    // The land beyond the park, where no shape lies: a duller green than the park's grass, so a view that
    // holds the whole park shows it standing in open land, not in a void.
    static constexpr SDL_Color kOutside{66, 122, 60, 255};

    explicit GroundTexture(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~GroundTexture();
    GroundTexture(const GroundTexture&) = delete;
    GroundTexture& operator=(const GroundTexture&) = delete;

    // Shows the ground of `vertices` (triangles in window pixels, in `runs`) over the outside colour across
    // the renderer's viewport of `width` x `height`. `pictures` names the state of the runs' textures: the
    // ground is drawn anew when it changes (the pictures' sheet started afresh).
    void Show(const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs, int width, int height,
              int pictures = 0);
    // How many times the texture was drawn: once, then again only when the ground on screen changed.
    int builds() const { return _builds; }

    // Draws the runs straight to the renderer's target (also the way when no texture can be made).
    static void DrawRuns(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs);

private:
    bool Matches(const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs, int width, int height,
                 int pictures) const;
    bool Build(const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs, int width, int height);

    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    std::vector<SDL_Vertex> _vertices;  // what the texture shows
    std::vector<Run> _runs;
    int _pictures = 0;
    int _builds = 0;
};

}  // namespace frontend
