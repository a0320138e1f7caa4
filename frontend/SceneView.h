#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "frontend/ArtLibrary.h"
#include "frontend/FarView.h"
#include "frontend/GroundTexture.h"
#include "frontend/MinimapView.h"
#include "frontend/ParkFeedback.h"
#include "frontend/ParkMotion.h"
#include "frontend/PictureLooks.h"
#include "frontend/ShadowTexture.h"
#include "platform/engine/Camera.h"
#include "platform/art/Color.h"

namespace platform {
class SpriteRenderer;
}  // namespace platform

struct ImDrawList;

namespace frontend {

class FrameObjects;

// Draws the park as the main camera sees it: ground shapes first (raised ones as blocks, pictures lying on the
// ground in tiles, all from the ground's texture), the walkers' shadows, then the standing pictures back to
// front, then sparkles and the minimap; progress rings and the feedback of gains (ParkFeedback) go on
// `overlay`, above the park and below the screens. Pictures move as drawn by ParkMotion. Pictures off the view
// are dropped before anything else;
// the rest go to the renderer as textured quads, one call for each run of pictures on one texture (the
// pictures' atlas holds them all), each keeping its tint and see-through as its vertices' colour.
class SceneView {
public:
    SceneView(SDL_Renderer* renderer, ArtLibrary& art)
        : _renderer(renderer),
          _art(art),
          _looks(art),
          _parkGround(renderer),
          _viewGround(renderer),
          _minimap(renderer, &art),
          _shadowTexture(renderer) {}

    // Draws the pictures, sparkles and rings among `objects`. Returns false when there is no main camera (the
    // start and loading scenes).
    bool Draw(int width, int height, const FrameObjects& objects, ImDrawList& overlay);
    // Draws the park through `camera` into `area` of the window: a close view of its own, without the lanes'
    // rings and the minimap.
    void DrawView(platform::Camera& camera, SDL_Rect area, const FrameObjects& objects);
    // How many times the park camera's ground was drawn into its texture (see GroundTexture).
    int groundBuilds() const { return _parkGround.builds(); }

private:
    // A standing picture placed in the window, ready to draw.
    struct Standing {
        const ArtLibrary::Picture* image;
        SDL_FRect dest;
        platform::Color tint;
        float depth;
        bool mirrored = false;
    };
    using View = platform::Camera::Projection;
    // A ground shape and its world position.
    struct Flat {
        const platform::SpriteRenderer* shape;
        platform::Vector3 centre;
    };
    void DrawWorld(const platform::Camera& camera, const FrameObjects& objects, GroundTexture& ground,
                   FarView::Crowd& crowd);
    std::optional<Standing> Place(const View& view, const platform::SpriteRenderer& picture,
                                  platform::Vector3 position);
    void DrawGround(const View& view, GroundTexture& ground);
    void AddGroundShape(const View& view, const Flat& flat);
    void AddGroundPicture(const View& view, const Flat& flat);
    void StartRun(bool opaque, SDL_Texture* texture);
    void AddShadow(const View& view, platform::Vector3 foot, float width);
    void DrawShadows();
    void DrawStandings();
    void AddQuad(const SDL_FRect& dest, const ArtLibrary::Picture& image, platform::Color tint,
                 bool mirrored = false);
    void FlushQuads();
    void DrawSparkles(const View& view, const FrameObjects& objects);
    void DrawRings(const View& view, const FrameObjects& objects, ImDrawList& overlay);

    SDL_Renderer* _renderer;
    ArtLibrary& _art;
    PictureLooks _looks;
    std::vector<Flat> _ground;
    std::vector<Standing> _standing;
    std::vector<SDL_Vertex> _quadVertices;  // the run of pictures being gathered, all on `_quadTexture`
    std::vector<int> _quadIndices;
    SDL_Texture* _quadTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;  // the ground's triangles, in runs of one opacity
    std::vector<GroundTexture::Run> _runs;
    size_t _runStart = 0;
    bool _far = false;      // this frame's view is far out (see FarView)
    bool _figures = false;  // and its crowd is drawn as figures
    GroundTexture _parkGround;  // the park camera's
    GroundTexture _viewGround;  // a close view's or a screenshot's
    FarView::Crowd _parkCrowd;  // how thick the crowd each of the two views saw
    FarView::Crowd _viewCrowd;
    MinimapView _minimap;
    ParkMotion _motion;
    ParkFeedback _feedback;
    ShadowTexture _shadowTexture;
    std::vector<SDL_Vertex> _shadowVertices;
    std::vector<int> _shadowIndices;
};

}  // namespace frontend
