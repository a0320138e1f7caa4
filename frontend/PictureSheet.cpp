#include "frontend/PictureSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace frontend {

PictureSheet::~PictureSheet() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
}

bool PictureSheet::Make() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    if (info.max_texture_width > 0) _width = std::min(_width, info.max_texture_width);
    if (info.max_texture_height > 0) _height = std::min(_height, info.max_texture_height);
    _packer.emplace(_width, _height);
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _width, _height);
    if (_texture == nullptr) {
        platform::Log::Warning(std::string("the pictures' sheet cannot be made: ") + SDL_GetError());
        return false;
    }
    Wipe();
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    return true;
}

void PictureSheet::Wipe() {
    const std::vector<Uint32> clear(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0u);
    SDL_UpdateTexture(_texture, nullptr, clear.data(), _width * 4);
}

void PictureSheet::Clear() {
    if (_texture == nullptr) return;
    Wipe();
    _packer.emplace(_width, _height);
}

std::optional<ArtPicture> PictureSheet::Put(const void* pixels, int pitch, int width, int height) {
    if (_texture == nullptr && (_packer || !Make())) return std::nullopt;
    const auto place = _packer->Place(width, height);
    if (!place || SDL_UpdateTexture(_texture, &*place, pixels, pitch) != 0) return std::nullopt;
    const auto w = static_cast<float>(_width);
    const auto h = static_cast<float>(_height);
    ArtPicture picture{_texture, width, height, *place};
    picture.u0 = static_cast<float>(place->x) / w;
    picture.v0 = static_cast<float>(place->y) / h;
    picture.u1 = static_cast<float>(place->x + place->w) / w;
    picture.v1 = static_cast<float>(place->y + place->h) / h;
    return picture;
}

ArtPicture OwnTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
    ArtPicture picture{SDL_CreateTextureFromSurface(renderer, &surface), surface.w, surface.h,
                       SDL_Rect{0, 0, surface.w, surface.h}};
    if (picture.texture != nullptr) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

}  // namespace frontend
