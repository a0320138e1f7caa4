#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/TriangleClip.h"

namespace {

using frontend::ClipTriangles;

constexpr float kWidth = 800.f;
constexpr float kHeight = 600.f;

SDL_Vertex At(float x, float y, Uint8 red = 255, float u = 0.f) {
    return {{x, y}, {red, 0, 0, 255}, {u, 0.f}};
}

float Area(const std::vector<SDL_Vertex>& triangles) {
    float total = 0.f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const SDL_FPoint a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        total += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.f;
    }
    return total;
}

// Triangles of every kind against an 800 x 600 view: what is drawn is the part inside, never a point outside.
TEST(TriangleClip, KeepsThePartOfEachTriangleInsideTheView) {
    struct Case {
        const char* what;
        std::vector<SDL_Vertex> triangle;
        float area;  // of the part inside the view
    };
    const std::vector<Case> cases = {
        {"inside", {At(10, 10), At(110, 10), At(10, 110)}, 5000.f},
        {"wholly left of the view", {At(-300, 10), At(-100, 10), At(-200, 300)}, 0.f},
        {"wholly below the view", {At(10, 700), At(500, 700), At(200, 900)}, 0.f},
        {"half over the left edge", {At(-100, 0), At(100, 0), At(-100, 200)}, 100.f * 100.f / 2.f},
        {"thousands of pixels past every side, covering the view", {At(-6000, -6000), At(9000, -6000), At(-6000, 9000)},
         kWidth * kHeight},
        {"the around view's ground: far to the left and below", {At(-5806, 2712), At(400, -83), At(1216, 2712)}, -1.f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<SDL_Vertex> out;
        ClipTriangles(each.triangle.data(), 3, kWidth, kHeight, out);
        EXPECT_EQ(out.size() % 3, 0u);
        for (const SDL_Vertex& v : out) {
            EXPECT_GE(v.position.x, -0.01f);
            EXPECT_LE(v.position.x, kWidth + 0.01f);
            EXPECT_GE(v.position.y, -0.01f);
            EXPECT_LE(v.position.y, kHeight + 0.01f);
        }
        if (each.area >= 0.f) EXPECT_NEAR(Area(out), each.area, 0.5f);
        else EXPECT_GT(Area(out), 0.f);
    }
}

// A triangle inside is handed on as it is; a cut edge takes the colour and picture place of its point.
TEST(TriangleClip, AnInsideTriangleStaysAsItIsAndACutFollowsColourAndPicture) {
    const std::vector<SDL_Vertex> inside = {At(10, 10, 10, 0.1f), At(110, 10, 20, 0.2f), At(10, 110, 30, 0.3f)};
    std::vector<SDL_Vertex> out;
    ClipTriangles(inside.data(), 3, kWidth, kHeight, out);
    ASSERT_EQ(out.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].position.x, inside[i].position.x);
        EXPECT_EQ(out[i].color.r, inside[i].color.r);
        EXPECT_EQ(out[i].tex_coord.x, inside[i].tex_coord.x);
    }

    // From red 0 at x -100 to red 200 at x 100: the cut at x 0 is halfway in colour and picture.
    const std::vector<SDL_Vertex> across = {At(-100, 100, 0, 0.f), At(100, 100, 200, 1.f), At(100, 300, 200, 1.f)};
    out.clear();
    ClipTriangles(across.data(), 3, kWidth, kHeight, out);
    bool sawCut = false;
    for (const SDL_Vertex& v : out) {
        if (v.position.x != 0.f || v.position.y != 100.f) continue;
        sawCut = true;
        EXPECT_EQ(v.color.r, 100);
        EXPECT_FLOAT_EQ(v.tex_coord.x, 0.5f);
    }
    EXPECT_TRUE(sawCut);
    EXPECT_NEAR(Area(out), 200.f * 200.f / 2.f - 100.f * 100.f / 2.f, 0.5f) << "all but the part left of x 0";
}

}  // namespace
