#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/ParkArt.h"
#include "frontend/ArtLibrary.h"
#include "frontend/DrawingSheet.h"
#include "frontend/FarView.h"
#include "platform/art/VectorPicture.h"
#include "platform/bundles/PictureGlyphs.h"
#include "platform/resources/TextResources.h"
#include "simulation/ParkLayout.h"
#include "support/TempDir.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"

namespace {

using frontend::ArtPicture;
using frontend::DrawingSheet;
using frontend::PictureSize;

const std::filesystem::path kShipped = TUSKARA_SOURCE_CONTENT_DIR;

// A software renderer on a surface: textures, no window.
class DrawingSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(_surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(renderer, nullptr);
        auto opened = platform::VectorPicture::Open(kShipped / "item/art/grass.svg");
        ASSERT_TRUE(opened.has_value());
        grass.emplace(*opened);
    }
    void TearDown() override {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (_surface != nullptr) SDL_FreeSurface(_surface);
    }

    SDL_Renderer* renderer = nullptr;
    std::optional<platform::VectorPicture> grass;

private:
    SDL_Surface* _surface = nullptr;
};

bool SamePlace(const ArtPicture& a, const ArtPicture& b) {
    return a.texture == b.texture && a.source.x == b.source.x && a.source.y == b.source.y &&
           a.source.w == b.source.w && a.source.h == b.source.h;
}

// Never scaled far from its pixels: a picture is within half a step (4.5%) of the size it is shown at, the
// same pixels serve sizes within that step, and a size a step away is rasterised anew.
TEST_F(DrawingSheetTest, ADrawingIsRasterisedAtTheStepOfItsShownSize) {
    DrawingSheet sheet(renderer);
    for (const float shown : {6.f, 37.f, 100.f, 333.f, 1000.f}) {
        SCOPED_TRACE(shown);
        const ArtPicture& picture = sheet.Find("grass", *grass, PictureSize{shown, 1.f});
        ASSERT_NE(picture.texture, nullptr);
        EXPECT_LE(std::abs(static_cast<float>(picture.height) - shown), shown * 0.045f + 1.f);
        EXPECT_EQ(picture.width, picture.height) << "the grass tile is square";
        EXPECT_TRUE(SamePlace(sheet.Find("grass", *grass, PictureSize{shown * 1.01f, 1.f}), picture));
        const ArtPicture& larger = sheet.Find("grass", *grass, PictureSize{shown * 1.2f, 1.f});
        EXPECT_FALSE(SamePlace(larger, picture));
        EXPECT_GT(larger.height, picture.height);
    }
    // Lying on the tilted ground it is flattened, not shrunk: as wide, half as high.
    const ArtPicture& flat = sheet.Find("grass", *grass, PictureSize{100.f, 0.5f});
    EXPECT_NEAR(flat.width, 100, 5);
    EXPECT_NEAR(flat.height, 50, 3);
}

// Cairo's premultiplied pixels come out as the plain colours the renderer blends: the grass is green.
TEST_F(DrawingSheetTest, ARasterisedDrawingKeepsItsColours) {
    const platform::RasterImage image = grass->Rasterise(40, 40);
    ASSERT_EQ(image.pixels.size(), 1600u);
    const uint32_t corner = image.pixels[0];
    EXPECT_EQ(corner >> 24, 255u);
    EXPECT_EQ(corner & 0xFFFFFFu, 0x62AD52u) << std::hex << corner;
    DrawingSheet sheet(renderer);
    const SDL_Color mean = sheet.Find("grass", *grass, PictureSize{40.f, 1.f}).average;
    EXPECT_EQ(mean.a, 255);
    EXPECT_GT(mean.g, mean.r + 40);
    EXPECT_GT(mean.g, mean.b + 40);
}

// A sheet with no room left keeps the new picture in a texture of its own for this frame; the next frame
// starts the sheet afresh (the generation tells cached users) and the picture finds its place on it.
TEST_F(DrawingSheetTest, AFullSheetStartsAfreshAtTheNextFrame) {
    DrawingSheet sheet(renderer, 64);
    const ArtPicture first = sheet.Find("grass", *grass, PictureSize{40.f, 1.f});
    const ArtPicture second = sheet.Find("grass", *grass, PictureSize{48.f, 1.f});
    ASSERT_NE(first.texture, nullptr);
    ASSERT_NE(second.texture, nullptr);
    EXPECT_NE(second.texture, first.texture) << "no room beside the first";
    EXPECT_EQ(sheet.generation(), 0);
    sheet.BeginFrame();
    EXPECT_EQ(sheet.generation(), 1);
    const ArtPicture again = sheet.Find("grass", *grass, PictureSize{48.f, 1.f});
    EXPECT_EQ(again.texture, first.texture) << "on the sheet now";
    EXPECT_EQ(again.source.x, 0);
    sheet.BeginFrame();
    EXPECT_EQ(sheet.generation(), 1) << "a sheet with room is kept";
    // Larger than the sheet: its own texture, and no fresh start for it.
    EXPECT_NE(sheet.Find("grass", *grass, PictureSize{100.f, 1.f}).texture, first.texture);
    sheet.BeginFrame();
    EXPECT_EQ(sheet.generation(), 1);
}

TEST(VectorPictureOpen, AMissingOrSizelessFileIsNoDrawing) {
    testsupport::TempDir scratch;
    std::string error;
    EXPECT_FALSE(platform::VectorPicture::Open(scratch.path() / "none.svg", &error));
    EXPECT_FALSE(error.empty());
    std::ofstream(scratch.path() / "sizeless.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>";
    EXPECT_FALSE(platform::VectorPicture::Open(scratch.path() / "sizeless.svg", &error));
    EXPECT_NE(error.find("no size"), std::string::npos) << error;
}

// Every picture the park is dressed with is in the item list, and each drawing among them draws at every
// size the park can show it: a bin at the farthest zoom in a small window to a habitat at the closest in a
// large one.
TEST_F(DrawingSheetTest, EveryPictureTheParkIsDressedWithDrawsAtEverySizeTheZoomAllows) {
    const auto previousRoot = platform::TextResources::Root();
    platform::TextResources::SetRoot(kShipped);
    Singleton<TableManager>::Instance().Init([] {});
    const auto& zoo = Singleton<TableManager>::Instance().ZooTable;
    ASSERT_TRUE(zoo);
    const ParkLayout layout = ParkLayout::Load(*zoo);
    const auto glyphs = platform::ReadPictureGlyphs(kShipped / "item" / platform::kPictureGlyphsFile);
    frontend::ArtLibrary art(renderer, kShipped);
    int drawings = 0;
    for (const std::string& name : ParkArt::PictureNames(layout, *zoo)) {
        SCOPED_TRACE(name);
        const auto found = glyphs.find(name);
        ASSERT_NE(found, glyphs.end()) << "not in the item list";
        if (!platform::IsDrawingFile(found->second)) continue;
        ++drawings;
        for (const float pixels : {4.f, 20.f, 90.f, 400.f, 1800.f}) {
            const ArtPicture& picture = art.Find("item", name, PictureSize{pixels, 0.87f});
            ASSERT_NE(picture.texture, nullptr) << pixels;
            EXPECT_EQ(picture.average.a, 255) << "draws nothing at " << pixels;
        }
    }
    EXPECT_GT(drawings, 0);
    for (const std::string habitat : {"habitat_horse", "habitat_shark", ParkArt::kLockedLot})
        EXPECT_TRUE(ParkArt::PictureNames(layout, *zoo).contains(habitat)) << habitat;
    platform::TextResources::SetRoot(previousRoot);
    Singleton<TableManager>::Instance().Init([] {});
}

}  // namespace

namespace {

// A thick crowd turns to figures once it passes the mark and back to faces only once it thins well below it,
// so a crowd near the mark keeps one look; far out it is figures whatever its size.
TEST(FarViewCrowd, TurnsToFiguresAboveTheMarkAndBackOnlyWellBelowIt) {
    using frontend::FarView::Crowd;
    struct Step {
        int inView;
        bool figures;
    };
    const Step steps[] = {{0, false},          {Crowd::kDense, false},    {Crowd::kDense + 1, true},
                          {Crowd::kThin + 1, true}, {Crowd::kThin, false}, {Crowd::kDense, false}};
    Crowd crowd;
    EXPECT_TRUE(crowd.Figures(true)) << "far out";
    for (const Step& step : steps) {
        crowd.Seen(step.inView);
        EXPECT_EQ(crowd.Figures(false), step.figures) << step.inView;
        EXPECT_TRUE(crowd.Figures(true));
    }
}

}  // namespace
