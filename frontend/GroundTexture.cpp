#include "frontend/GroundTexture.h"

#include <cstring>

#include "frontend/TriangleClip.h"

namespace frontend {
namespace {

// The window's own pixel format, so showing the texture is a plain copy of rows in the software renderer.
Uint32 TextureFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    return format == SDL_PIXELFORMAT_UNKNOWN ? Uint32{SDL_PIXELFORMAT_ARGB8888} : format;
}

}  // namespace

GroundTexture::~GroundTexture() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
}

void GroundTexture::DrawRuns(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices,
                             const std::vector<Run>& runs) {
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &blending);
    // The vertices are in the viewport's pixels; what lies beyond it is cut away first.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    const float width = static_cast<float>(viewport.w);
    const float height = static_cast<float>(viewport.h);
    size_t first = 0;
    std::vector<SDL_Vertex> clipped;
    for (const Run& run : runs) {
        clipped.clear();
        ClipTriangles(vertices.data() + first, run.vertices, width, height, clipped);
        first += static_cast<size_t>(run.vertices);
        if (clipped.empty()) continue;
        SDL_SetRenderDrawBlendMode(renderer, run.opaque ? SDL_BLENDMODE_NONE : blending);
        SDL_RenderGeometry(renderer, run.texture, clipped.data(), static_cast<int>(clipped.size()), nullptr, 0);
    }
    SDL_SetRenderDrawBlendMode(renderer, blending);
}

void GroundTexture::Show(const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs, int width,
                         int height, int pictures) {
    if (!Matches(vertices, runs, width, height, pictures) && !Build(vertices, runs, width, height)) {
        DrawRuns(_renderer, vertices, runs);
        return;
    }
    _pictures = pictures;
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
}

bool GroundTexture::Matches(const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs, int width,
                            int height, int pictures) const {
    if (_texture == nullptr || width != _width || height != _height || pictures != _pictures) return false;
    if (vertices.size() != _vertices.size() || runs.size() != _runs.size()) return false;
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].vertices != _runs[i].vertices || runs[i].opaque != _runs[i].opaque ||
            runs[i].texture != _runs[i].texture)
            return false;
    return vertices.empty() || std::memcmp(vertices.data(), _vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
}

// Draws the ground into the texture, leaving the renderer's target, viewport and clip as they were (a target
// switch resets them). False when the renderer cannot draw into a texture of this size.
bool GroundTexture::Build(const std::vector<SDL_Vertex>& vertices, const std::vector<Run>& runs, int width,
                          int height) {
    if (width <= 0 || height <= 0 || !SDL_RenderTargetSupported(_renderer)) return false;
    // A texture of the right size is drawn over again; only a new size, or no texture yet, costs a
    // new one.
    if (_texture == nullptr || width != _width || height != _height) {
        if (_texture != nullptr) SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_renderer, TextureFormat(_renderer), SDL_TEXTUREACCESS_TARGET, width, height);
        _width = width;
        _height = height;
        if (_texture == nullptr) return false;
        // The copy in Show then replaces the pixels below instead of blending with them.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(_renderer, &clip);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
    if (SDL_SetRenderTarget(_renderer, _texture) != 0) {
        // Dropping the texture makes the next Matches fail, so one that was never drawn cannot be
        // shown under an old key.
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
        return false;
    }
    SDL_SetRenderDrawColor(_renderer, kOutside.r, kOutside.g, kOutside.b, kOutside.a);
    SDL_RenderClear(_renderer);
    DrawRuns(_renderer, vertices, runs);
    // The target goes back first, because viewport and clip are then set on the target that is
    // current.
    SDL_SetRenderTarget(_renderer, target);
    SDL_RenderSetViewport(_renderer, &viewport);
    SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(_renderer, r, g, b, a);
    // The key is stored only once the texture has been drawn, so it describes what the texture
    // holds.
    _vertices = vertices;
    _runs = runs;
    ++_builds;
    return true;
}

}  // namespace frontend
