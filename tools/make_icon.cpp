// Renders the game's icon (the elephant emoji on a round green badge) to a 128 x 128 PNG.
// Build and run by hand; see packaging/README.md.
#include <SDL.h>
#include <SDL_ttf.h>
#include <stb_image_write.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUT.png\n");
        return 2;
    }
    constexpr int kSize = 128;
    // No SDL subsystem is asked for, since the drawing happens on surfaces in memory and needs no
    // window.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
    if (font == nullptr) return 1;
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, "\xF0\x9F\x90\x98", SDL_Color{255, 255, 255, 255});
    // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, the
    // order the PNG writer expects for four components.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ABGR8888);
    if (glyph == nullptr || icon == nullptr) return 1;
    // The badge: a filled circle.
    auto* pixels = static_cast<Uint32*>(icon->pixels);
    const Uint32 green = SDL_MapRGBA(icon->format, 70, 150, 80, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int dx = x - kSize / 2;
            const int dy = y - kSize / 2;
            // The pitch is in bytes, so it is divided by 4 to step in whole pixels. The corner (0,
            // 0) gives 64 * 64 * 2 = 8192, above 4096, and stays transparent.
            pixels[y * (icon->pitch / 4) + x] = dx * dx + dy * dy <= (kSize / 2) * (kSize / 2) ? green : 0;
        }
    // Centred across (14 + 100 + 14 = 128), with 18 pixels above and 16 below.
    SDL_Rect inside{14, 18, 100, 94};
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(glyph, nullptr, icon, &inside);
    const int written = stbi_write_png(argv[1], kSize, kSize, 4, icon->pixels, icon->pitch);
    SDL_FreeSurface(icon);
    SDL_FreeSurface(glyph);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    // The writer returns 0 on failure, the reverse of an exit code.
    return written != 0 ? 0 : 1;
}
