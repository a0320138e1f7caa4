#include "frontend/ShadowTexture.h"

#include <algorithm>
#include <vector>

namespace frontend {
namespace {

constexpr int kWidth = 32;
constexpr int kHeight = 16;
constexpr float kDarkest = 110.f;

}  // namespace

ShadowTexture::~ShadowTexture() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
}

uint8_t ShadowTexture::Alpha(int x, int y, int w, int h) {
    const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2.f - 1.f;
    const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2.f - 1.f;
    const float rim = std::max(0.f, 1.f - (dx * dx + dy * dy));
    return static_cast<uint8_t>(kDarkest * rim * rim);
}

SDL_Texture* ShadowTexture::texture() {
    if (_tried) return _texture;
    _tried = true;
    std::vector<uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y * kWidth + x)] = static_cast<uint32_t>(Alpha(x, y, kWidth, kHeight)) << 24;
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (_texture == nullptr) return nullptr;
    SDL_UpdateTexture(_texture, nullptr, pixels.data(), kWidth * static_cast<int>(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    return _texture;
}

}  // namespace frontend
