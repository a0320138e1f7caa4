#include "frontend/RectFills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace frontend {
namespace {

constexpr int kSubsamples = 4;  // a side: a corner picture's pixel is smoothed over 4 x 4 samples

// Thirty-two bytes at once where the compiler can (SSE2, NEON), each widened to 16 bits for the product.
typedef uint8_t Bytes __attribute__((vector_size(32)));
typedef uint16_t Words __attribute__((vector_size(64)));

// A dialog's dimmed backdrop blends every pixel of the window each frame: on a processor with AVX2 the
// widened bytes take half as many registers, and the row about two thirds of the work.
#if defined(__x86_64__)
#define TUSKARA_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TUSKARA_WIDE_CLONES
#endif

// Each byte becomes byte * kept / 255 + add, `add` repeating every four bytes (one pixel).
TUSKARA_WIDE_CLONES void BlendRow(uint8_t* row, size_t bytes, const uint8_t add[4], uint16_t kept) {
    Words adds{};
    for (size_t i = 0; i < sizeof adds / sizeof adds[0]; ++i) adds[i] = add[i % 4];
    size_t i = 0;
    for (; i + sizeof(Bytes) <= bytes; i += sizeof(Bytes)) {
        Bytes chunk;
        std::memcpy(&chunk, row + i, sizeof chunk);
        // x / 255 for x up to 255 * 255, exactly, without a division.
        const Words x = __builtin_convertvector(chunk, Words) * kept;
        const Words blended = ((x + 1 + (x >> 8)) >> 8) + adds;
        chunk = __builtin_convertvector(blended, Bytes);
        std::memcpy(row + i, &chunk, sizeof chunk);
    }
    for (; i < bytes; ++i) {
        const unsigned x = row[i] * kept;
        row[i] = static_cast<uint8_t>(((x + 1 + (x >> 8)) >> 8) + add[i % 4]);
    }
}

SDL_Color ColourOf(ImU32 colour) {
    // ImGui's own shifts are used because the order of the channels in ImU32 depends on how it is
    // built.
    return {static_cast<Uint8>(colour >> IM_COL32_R_SHIFT), static_cast<Uint8>(colour >> IM_COL32_G_SHIFT),
            static_cast<Uint8>(colour >> IM_COL32_B_SHIFT), static_cast<Uint8>(colour >> IM_COL32_A_SHIFT)};
}

// Both edges of a rectangle are rounded, not its size, so two rectangles sharing an edge meet
// without gap or overlap.
int Pixel(float at) { return static_cast<int>(std::lround(at)); }

// The software renderer draws straight into the window's surface: with everything queued drawn first, a
// see-through fill can blend those pixels itself.
bool BlendIntoWindow(SDL_Renderer* renderer, const SDL_Rect& area, SDL_Color colour) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    // With a render target set, drawing goes to a texture and the window's surface would be the
    // wrong place.
    if (window == nullptr || SDL_GetRenderTarget(renderer) != nullptr) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return false;
    // Commands still waiting in SDL's batch would otherwise be carried out later and paint over
    // the blended pixels.
    SDL_RenderFlush(renderer);
    return RectFills::BlendInto(*surface, area, colour);
}

// How much of the pixel (x, y) lies in the ring between `inner` and `radius` around (centre, centre).
Uint8 RingCover(int x, int y, float centre, float radius, float inner) {
    int inside = 0;
    for (int i = 0; i < kSubsamples; ++i) {
        for (int j = 0; j < kSubsamples; ++j) {
            // Samples sit in the middle of their sub-squares, at 0.125, 0.375, 0.625 and 0.875 of
            // the pixel.
            const float dx = static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / kSubsamples - centre;
            const float dy = static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / kSubsamples - centre;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= radius && distance >= inner) ++inside;
        }
    }
    // Ten samples inside of sixteen give 10 * 255 / 16 = 159. With `inner` 0 the ring is a full
    // disc.
    return static_cast<Uint8>(inside * 255 / (kSubsamples * kSubsamples));
}

}  // namespace

RectFills::~RectFills() {
    // The textures belong to the renderer as well, so it must still exist at this point.
    for (auto& [size, texture] : _corners) SDL_DestroyTexture(texture);
}

bool RectFills::BlendInto(SDL_Surface& surface, SDL_Rect area, SDL_Color colour) {
    // False means that nothing was drawn and the caller has to fill the area another way.
    if (surface.format->BytesPerPixel != 4) return false;
    const SDL_Rect bounds{0, 0, surface.w, surface.h};
    SDL_Rect rect{};
    // Nothing of the area lies on the surface, which counts as done.
    if (!SDL_IntersectRect(&area, &bounds, &rect)) return true;
    // SDL's blended fill: each channel becomes channel * (255 - a) / 255 + colour * a / 255, alpha a.
    const Uint32 added = SDL_MapRGBA(surface.format, static_cast<Uint8>(colour.r * colour.a / 255),
                                     static_cast<Uint8>(colour.g * colour.a / 255),
                                     static_cast<Uint8>(colour.b * colour.a / 255), colour.a);
    uint8_t add[4];
    // Taking the bytes of a mapped pixel as they lie in memory lines them up with the surface's
    // own channel order.
    std::memcpy(add, &added, sizeof add);
    // A channel of 200 at alpha 128 adds 100; a pixel of 50 keeps 50 * 127 / 255 = 24, together
    // 124. The two parts cannot pass 255, since at most 255 - a is kept and at most a is added.
    const auto kept = static_cast<uint16_t>(255 - colour.a);
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    auto* pixels = static_cast<uint8_t*>(surface.pixels);
    // Rows are stepped by the pitch, as a row of the surface may be longer than its pixels.
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        BlendRow(pixels + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch) + static_cast<size_t>(rect.x) * 4,
                 static_cast<size_t>(rect.w) * 4, add, kept);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

void RectFills::Draw(const ImDrawList* /*list*/, const ImDrawCmd* command) {
    // Runs while the list is being rendered, so the queued fill must still be alive then.
    const Queued& fill = *static_cast<const Queued*>(command->UserCallbackData);
    const ImVec4& c = command->ClipRect;
    const int left = std::max(0, static_cast<int>(c.x));
    const int top = std::max(0, static_cast<int>(c.y));
    // ClipRect holds two corners, not a corner and a size. A clip lying wholly left of or above
    // the window comes out with no positive size, and the intersection below rejects it.
    const SDL_Rect clip{left, top, static_cast<int>(c.z) - left, static_cast<int>(c.w) - top};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&fill.rect, &clip, &area)) return;
    SDL_Renderer* renderer = fill.renderer;
    // An opaque fill has nothing to blend and goes straight to the renderer.
    if (fill.colour.a != 255 && BlendIntoWindow(renderer, area, fill.colour)) return;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    // The blend mode is put back at the end, so the commands after this one find it unchanged.
    SDL_GetRenderDrawBlendMode(renderer, &blending);
    // The clip is in `area` already; the renderer's is still that of the draw command before.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, fill.colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, fill.colour.r, fill.colour.g, fill.colour.b, fill.colour.a);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, blending);
}

void RectFills::FillPixels(ImDrawList& list, int x0, int y0, int x1, int y1, ImU32 colour) {
    const SDL_Color c = ColourOf(colour);
    // The right and bottom edges are exclusive. Empty and fully transparent fills are dropped
    // here, so callers may pass strips that have shrunk to nothing.
    if (x1 <= x0 || y1 <= y0 || c.a == 0) return;
    _fills.push_back({_renderer, {x0, y0, x1 - x0, y1 - y0}, c});
    // The list keeps only the address of the entry, so entries must neither move nor go away until
    // the list has been rendered.
    list.AddCallback(&RectFills::Draw, &_fills.back());
}

void RectFills::Fill(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 colour) {
    FillPixels(list, Pixel(min.x), Pixel(min.y), Pixel(max.x), Pixel(max.y), colour);
}

void RectFills::RoundedFill(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, ImU32 colour) {
    const int x0 = Pixel(min.x), y0 = Pixel(min.y), x1 = Pixel(max.x), y1 = Pixel(max.y);
    // The radius is held to half the shorter side, so opposite corners cannot overlap.
    const int r = std::clamp(Pixel(radius), 0, std::max(0, std::min(x1 - x0, y1 - y0) / 2));
    // The pieces do not overlap, or a see-through colour would darken where they met twice. For
    // 100 x 60 with radius 10 this is the full-width band from y 10 to 50; the strips above and
    // below run from x 10 to 90, and four 10 x 10 corners fill the rest.
    FillPixels(list, x0, y0 + r, x1, y1 - r, colour);
    if (r == 0) return;
    FillPixels(list, x0 + r, y0, x1 - r, y0 + r, colour);
    FillPixels(list, x0 + r, y1 - r, x1 - r, y1, colour);
    Corners(list, x0, y0, x1, y1, r, 0, colour);
}

void RectFills::RoundedBorder(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, float thickness, ImU32 colour) {
    const int x0 = Pixel(min.x), y0 = Pixel(min.y), x1 = Pixel(max.x), y1 = Pixel(max.y);
    const int half = std::max(0, std::min(x1 - x0, y1 - y0) / 2);
    const int r = std::clamp(Pixel(radius), 0, half);
    // A border is at least one pixel thick, however small the thickness asked for.
    const int t = std::clamp(Pixel(thickness), 1, std::max(1, half));
    FillPixels(list, x0 + r, y0, x1 - r, y0 + t, colour);
    FillPixels(list, x0 + r, y1 - t, x1 - r, y1, colour);
    FillPixels(list, x0, y0 + r, x0 + t, y1 - r, colour);
    FillPixels(list, x1 - t, y0 + r, x1, y1 - r, colour);
    // Radius 10 and thickness 2 give a ring from 8 to 10. A border as thick as the radius or
    // thicker leaves no hole, and the corner becomes a quarter disc.
    if (r > 0) Corners(list, x0, y0, x1, y1, r, std::max(0, r - t), colour);
}

void RectFills::Corners(ImDrawList& list, int x0, int y0, int x1, int y1, int radius, int inner, ImU32 colour) {
    SDL_Texture* corner = Corner(radius, inner);
    if (corner == nullptr) return;
    const auto at = [](int x, int y) { return ImVec2{static_cast<float>(x), static_cast<float>(y)}; };
    // The picture is the whole disc or ring; each corner shows its quarter.
    list.AddImage(corner, at(x0, y0), at(x0 + radius, y0 + radius), {0.f, 0.f}, {0.5f, 0.5f}, colour);
    // The picture is twice the radius wide, so half of it spans `radius` pixels and is drawn at
    // its own size.
    list.AddImage(corner, at(x1 - radius, y0), at(x1, y0 + radius), {0.5f, 0.f}, {1.f, 0.5f}, colour);
    list.AddImage(corner, at(x0, y1 - radius), at(x0 + radius, y1), {0.f, 0.5f}, {0.5f, 1.f}, colour);
    list.AddImage(corner, at(x1 - radius, y1 - radius), at(x1, y1), {0.5f, 0.5f}, {1.f, 1.f}, colour);
}

SDL_Texture* RectFills::Corner(int radius, int inner) {
    const auto key = std::make_pair(radius, inner);
    // The pictures are white with the cover as alpha and take their colour when drawn, so one for
    // each radius and inner radius serves every colour.
    if (auto found = _corners.find(key); found != _corners.end()) return found->second;
    const int side = radius * 2;
    std::vector<Uint32> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[static_cast<size_t>(y * side + x)] =
                (static_cast<Uint32>(RingCover(x, y, static_cast<float>(radius), static_cast<float>(radius),
                                               static_cast<float>(inner)))
                 << 24) |
                0x00FFFFFFu;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A null from a failed creation is stored too: that size is not tried again, and Corners draws
    // nothing for it.
    _corners[key] = texture;
    return texture;
}

}  // namespace frontend
