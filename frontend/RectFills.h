#pragma once

#include <deque>
#include <map>
#include <utility>

#include <SDL.h>
#include <imgui.h>

namespace frontend {

// Plain and rounded rectangles of one colour for the screens, cheaper to draw than ImGui's own shapes in the
// software renderer. ImGui sends a rounded rectangle as a fan of blended triangles, and SDL's software
// renderer blends each triangle through a temporary picture of the triangle's bounding box, so a dialog's
// panel or a full-window dimmed backdrop cost several milliseconds. Here a rectangle goes into the draw list
// as a callback in its place (the order with the widgets around it holds) that fills it directly: an opaque
// one without blending, a see-through one in the software renderer by blending the window's pixels in one
// pass, the same arithmetic as SDL's own blended fill. A rounded one is three such rectangles and four
// corner pictures (quarter discs or rings, smoothed) tinted to its colour.
class RectFills {
public:
    explicit RectFills(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~RectFills();
    RectFills(const RectFills&) = delete;
    RectFills& operator=(const RectFills&) = delete;

    // Call at the start of each frame's painting: the last frame's fills have been drawn.
    void Clear() { _fills.clear(); }

    void Fill(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 colour);
    void RoundedFill(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, ImU32 colour);
    // A border of `thickness` along the inside of the rounded rectangle's edge.
    void RoundedBorder(ImDrawList& list, ImVec2 min, ImVec2 max, float radius, float thickness, ImU32 colour);

    // Blends `colour` over `area` of a 32-bit surface, pixel for pixel as SDL's blended fill does. False
    // for other pixel formats.
    static bool BlendInto(SDL_Surface& surface, SDL_Rect area, SDL_Color colour);

private:
    struct Queued {
        SDL_Renderer* renderer;
        SDL_Rect rect;
        SDL_Color colour;
    };
    static void Draw(const ImDrawList* list, const ImDrawCmd* command);
    void FillPixels(ImDrawList& list, int x0, int y0, int x1, int y1, ImU32 colour);
    // Four corners of the rounded rectangle (x0, y0)-(x1, y1) from the quarter-ring picture of `radius`
    // and `inner` radius (0: a quarter disc).
    void Corners(ImDrawList& list, int x0, int y0, int x1, int y1, int radius, int inner, ImU32 colour);
    SDL_Texture* Corner(int radius, int inner);

    SDL_Renderer* _renderer;
    std::deque<Queued> _fills;  // a deque: the draw list holds pointers to them until it is drawn
    std::map<std::pair<int, int>, SDL_Texture*> _corners;
};

}  // namespace frontend
