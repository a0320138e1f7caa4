#pragma once

#include <optional>

#include <SDL.h>

#include "frontend/ArtPicture.h"
#include "frontend/AtlasPacker.h"

namespace frontend {

// One texture holding many pictures side by side (placed by an AtlasPacker), so a crowd of them is drawn in
// one call. The texture is made, clear, when the first picture comes, as large as asked or as the renderer
// allows.
class PictureSheet {
public:
    PictureSheet(SDL_Renderer* renderer, int width, int height)
        : _renderer(renderer), _width(width), _height(height) {}
    ~PictureSheet();
    PictureSheet(const PictureSheet&) = delete;
    PictureSheet& operator=(const PictureSheet&) = delete;

    // The pixels (ARGB8888, `pitch` bytes a row) copied to their place on the sheet; nothing when the sheet
    // has no room for them or cannot be made.
    std::optional<ArtPicture> Put(const void* pixels, int pitch, int width, int height);
    // Forgets every place, leaving the texture clear for new pictures.
    void Clear();
    // The sheet, or null before the first picture.
    SDL_Texture* texture() const { return _texture; }

private:
    bool Make();
    void Wipe();

    SDL_Renderer* _renderer;
    int _width;
    int _height;
    SDL_Texture* _texture = nullptr;
    std::optional<AtlasPacker> _packer;  // made with the texture
};

// A picture with a texture of its own, for one that finds no room on a sheet; null texture when it cannot be
// made.
ArtPicture OwnTexture(SDL_Renderer* renderer, SDL_Surface& surface);

}  // namespace frontend
