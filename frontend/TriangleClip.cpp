#include "frontend/TriangleClip.h"

#include <array>
#include <cmath>

namespace frontend {
namespace {

// A polygon of at most the three corners and one more a cut edge.
constexpr int kMostCorners = 7;
using Polygon = std::array<SDL_Vertex, kMostCorners + 2>;

Uint8 Between(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    v.color = {Between(a.color.r, b.color.r, t), Between(a.color.g, b.color.g, t), Between(a.color.b, b.color.b, t),
               Between(a.color.a, b.color.a, t)};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

// How far a point lies inside one edge of the rectangle (negative: outside).
struct Edge {
    int axis;     // 0: x, 1: y
    float limit;
    float sign;   // +1: inside is above the limit, -1: below
    float Inside(const SDL_Vertex& v) const { return ((axis == 0 ? v.position.x : v.position.y) - limit) * sign; }
};

// One pass of the polygon cut (Sutherland and Hodgman) against one edge.
int CutAlong(const Polygon& in, int count, const Edge& edge, Polygon& out) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % count];
        const float da = edge.Inside(a);
        const float db = edge.Inside(b);
        if (da >= 0.f) out[kept++] = a;
        if ((da >= 0.f) != (db >= 0.f) && kept < kMostCorners + 2) out[kept++] = Between(a, b, da / (da - db));
    }
    return kept;
}

}  // namespace

void ClipTriangles(const SDL_Vertex* triangles, int count, float width, float height, std::vector<SDL_Vertex>& out) {
    const Edge edges[] = {{0, 0.f, 1.f}, {0, width, -1.f}, {1, 0.f, 1.f}, {1, height, -1.f}};
    for (int first = 0; first + 2 < count; first += 3) {
        const SDL_Vertex* t = triangles + first;
        bool inside = true;
        for (const Edge& edge : edges)
            for (int i = 0; i < 3; ++i) inside = inside && edge.Inside(t[i]) >= 0.f;
        if (inside) {
            out.insert(out.end(), t, t + 3);
            continue;
        }
        Polygon polygon{t[0], t[1], t[2]};
        int corners = 3;
        for (const Edge& edge : edges) {
            Polygon cut{};
            corners = CutAlong(polygon, corners, edge, cut);
            polygon = cut;
            if (corners < 3) break;
        }
        for (int i = 1; i + 1 < corners; ++i) {
            out.push_back(polygon[0]);
            out.push_back(polygon[i]);
            out.push_back(polygon[i + 1]);
        }
    }
}

}  // namespace frontend
