#pragma once

#include <SDL.h>

namespace frontend {

// The soft shadow under a walker, drawn by code once: a dark ellipse fading out to its rim, twice as wide as
// it is deep, stretched to each walker's width.
class ShadowTexture {
public:
    explicit ShadowTexture(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~ShadowTexture();
    ShadowTexture(const ShadowTexture&) = delete;
    ShadowTexture& operator=(const ShadowTexture&) = delete;

    // The texture, made the first time it is asked for; null if the renderer cannot make one.
    SDL_Texture* texture();

    // The shadow's darkness at (x, y) of a w x h picture, 0 to 255: darkest in the middle, none at the rim.
    static uint8_t Alpha(int x, int y, int w, int h);

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture = nullptr;
    bool _tried = false;
};

}  // namespace frontend
