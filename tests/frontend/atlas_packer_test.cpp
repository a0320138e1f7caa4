#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frontend/AtlasPacker.h"

namespace {

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Pictures of mixed sizes (the emoji strike, a wide one, small ones) all get a place inside the sheet, none
// on another; once the sheet is full, and for a picture larger than the sheet, the answer is no place.
TEST(AtlasPackerTest, PlacesEveryPictureInsideTheSheetWithoutOverlapUntilFull) {
    constexpr int kWidth = 512;
    constexpr int kHeight = 420;
    frontend::AtlasPacker packer(kWidth, kHeight);
    std::vector<SDL_Rect> placed;
    auto place = [&](int w, int h) {
        const auto at = packer.Place(w, h);
        if (!at) return false;
        EXPECT_EQ(at->w, w);
        EXPECT_EQ(at->h, h);
        EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x + w <= kWidth && at->y + h <= kHeight)
            << at->x << "," << at->y << " " << w << "x" << h;
        for (const SDL_Rect& other : placed) EXPECT_FALSE(Overlap(*at, other)) << at->x << "," << at->y;
        placed.push_back(*at);
        return true;
    };
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{
             {136, 128}, {136, 128}, {136, 128}, {300, 40}, {20, 20}, {136, 128}, {64, 140}, {10, 10}})
        EXPECT_TRUE(place(w, h)) << w << "x" << h;
    int more = 0;
    while (more < 100 && place(136, 128)) ++more;
    EXPECT_EQ(more, 3) << "the emoji-sized pictures that still fit";
    EXPECT_FALSE(packer.Place(136, 128).has_value()) << "the sheet stays full";
    EXPECT_TRUE(place(10, 10)) << "a small one still fits below";

    frontend::AtlasPacker small(100, 100);
    EXPECT_FALSE(small.Place(101, 10).has_value()) << "wider than the sheet";
    EXPECT_FALSE(small.Place(10, 101).has_value()) << "taller than the sheet";
    EXPECT_FALSE(small.Place(0, 10).has_value()) << "an empty picture takes no place";
    EXPECT_TRUE(small.Place(100, 100).has_value()) << "the whole sheet";
}

}  // namespace
