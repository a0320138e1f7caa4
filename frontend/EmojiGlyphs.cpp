#include "frontend/EmojiGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>
#include <string>

#include "frontend/FontFiles.h"
#include "platform/Log.h"

namespace frontend {
namespace {

// The private-use area of the 16-bit range: no text of the game uses it.
constexpr unsigned int kFirstStandIn = 0xE000;
constexpr unsigned int kLastStandIn = 0xF8FF;

std::string Utf8(unsigned int c) {
    return {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
}

// An emoji's square at a font size: a little smaller than the line, sitting on it as a capital letter does.
int Side(const ImFont& font) { return std::max(1, static_cast<int>(std::lround(font.FontSize * 0.9f))); }

}  // namespace

// Kept to the end of the process with its font and pictures: the window's last frame may still draw them.
EmojiGlyphs& EmojiGlyphs::Instance() {
    static EmojiGlyphs& glyphs = *new EmojiGlyphs;
    return glyphs;
}

void EmojiGlyphs::Forget() {
    _standIns.clear();
    _new.clear();
    _squares.clear();
}

std::optional<ImWchar> EmojiGlyphs::StandIn(unsigned int c) {
    if (const auto known = _standIns.find(c); known != _standIns.end()) return known->second;
    if (kFirstStandIn + _standIns.size() > kLastStandIn || Picture(c) == nullptr) return std::nullopt;
    const auto standIn = static_cast<ImWchar>(kFirstStandIn + _standIns.size());
    _standIns.emplace(c, standIn);
    _new.push_back(c);
    return standIn;
}

void EmojiGlyphs::Reserve(ImFontAtlas& atlas, const std::vector<ImFont*>& fonts) {
    for (unsigned int c : _new) {
        for (ImFont* font : fonts) {
            const int side = Side(*font);
            const int rect = atlas.AddCustomRectFontGlyph(font, _standIns.at(c), side, side, side + font->FontSize * 0.1f,
                                                          ImVec2(0.f, font->FontSize * 0.05f));
            _squares.push_back({rect, font, _standIns.at(c), c});
        }
    }
    _new.clear();
}

void EmojiGlyphs::Paint(ImFontAtlas& atlas) {
    if (_squares.empty()) return;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);  // the alpha atlas becomes the colour one the renderer takes
    if (pixels == nullptr) return;
    for (const Square& square : _squares) {
        const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(square.rect);
        SDL_Surface* picture = Picture(square.emoji);
        if (picture == nullptr || !rect.IsPacked()) continue;
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, rect.Width, rect.Height, 32, SDL_PIXELFORMAT_ABGR8888);
        if (scaled == nullptr) continue;
        if (SDL_SoftStretchLinear(picture, nullptr, scaled, nullptr) == 0) {
            for (int row = 0; row < rect.Height; ++row)
                std::memcpy(pixels + (static_cast<size_t>(rect.Y + row) * width + rect.X) * 4,
                            static_cast<const unsigned char*>(scaled->pixels) + static_cast<size_t>(row) * scaled->pitch,
                            static_cast<size_t>(rect.Width) * 4);
        }
        SDL_FreeSurface(scaled);
        if (const ImFontGlyph* glyph = square.font->FindGlyphNoFallback(square.standIn))
            const_cast<ImFontGlyph*>(glyph)->Colored = 1;
    }
}

// The emoji drawn once at the colour font's bitmap size, in the atlas's byte order (red first); none when the
// font is not installed or lacks it.
SDL_Surface* EmojiGlyphs::Picture(unsigned int c) {
    if (const auto known = _pictures.find(c); known != _pictures.end()) return known->second;
    if (!_fontTried) {
        _fontTried = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) platform::Log::Warning(std::string("TTF_Init: ") + TTF_GetError());
        else if ((_font = TTF_OpenFont(kEmojiFontFile, kEmojiStrikeSize)) == nullptr)
            platform::Log::Warning(std::string("the emoji font did not open: ") + TTF_GetError());
    }
    SDL_Surface* converted = nullptr;
    if (_font != nullptr && TTF_GlyphIsProvided32(_font, c) != 0) {
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(_font, Utf8(c).c_str(), SDL_Color{255, 255, 255, 255})) {
            converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(drawn);
        }
    }
    _pictures.emplace(c, converted);
    return converted;
}

}  // namespace frontend
