#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/SceneLoading.h"
#include "app/SceneStartUI.h"
#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/SceneView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Picture.h"
#include "services/AssetBundleDocument.h"
#include "holders/Singleton.h"

namespace {

using platform::Color;
using platform::SpriteRenderer;

// Two separate subclasses, so the gathering has to find screens by their base type; neither needs
// any content.
struct HudScreen : platform::UIElement {};
struct ShopScreen : platform::UIElement {};
// A plain behaviour that is not drawable, so it must not turn up in any of the lists.
struct Walker : platform::Behaviour {};

TEST(FrameObjectsTest, GathersEachKindInEngineOrderFromActiveObjectsOnly) {
    platform::Engine engine;
    auto& visitor = engine.CreateGameObject("visitor");
    visitor.AddComponent<Walker>();
    auto& model = visitor.AddComponent<SpriteRenderer>();
    auto& burst = visitor.AddComponent<platform::ParticleSystem>();
    auto& hidden = engine.CreateGameObject("hidden");
    hidden.AddComponent<SpriteRenderer>();
    hidden.AddComponent<HudScreen>();
    hidden.SetActive(false);
    auto& canvas = engine.CreateGameObject("canvas");
    auto& hud = canvas.AddComponent<HudScreen>();
    auto& ring = canvas.AddComponent<platform::Picture>();
    auto& shop = engine.CreateGameObject("shop", &canvas.transform()).AddComponent<ShopScreen>();
    auto& tree = engine.CreateGameObject("tree").AddComponent<SpriteRenderer>();

    frontend::FrameObjects objects;
    objects.Gather(engine);
    EXPECT_EQ(objects.pictures(), (std::vector<const SpriteRenderer*>{&model, &tree}));
    EXPECT_EQ(objects.bursts(), (std::vector<const platform::ParticleSystem*>{&burst}));
    EXPECT_EQ(objects.fills(), (std::vector<const platform::Picture*>{&ring}));
    EXPECT_EQ(objects.screens(), (std::vector<platform::UIElement*>{&hud, &shop}));
    EXPECT_EQ(objects.startScreen(), nullptr);
    EXPECT_EQ(objects.loading(), nullptr);
    EXPECT_EQ(objects.coverBar(), nullptr);

    // A second frame sees the scene as it is then, not the lists or objects of the first.
    visitor.SetActive(false);
    hidden.SetActive(true);
    auto& start = engine.CreateGameObject("mainUI").AddComponent<SceneStartUI::mainUI>();
    objects.Gather(engine);
    EXPECT_EQ(objects.coverBar(), &start.slider);
    auto& loading = engine.CreateGameObject("SceneLoading").AddComponent<SceneLoading>();
    objects.Gather(engine);
    EXPECT_EQ(objects.pictures().size(), 2u);
    EXPECT_EQ(objects.bursts().size(), 0u);
    EXPECT_EQ(objects.screens().size(), 3u);
    EXPECT_EQ(objects.startScreen(), &start);
    EXPECT_EQ(objects.loading(), &loading);
    EXPECT_EQ(objects.coverBar(), &loading._progress);  // the loading scene's bar covers the start screen's
}

// The park seen straight down on a 64 x 64 software canvas, one pixel a world unit, drawn as the window does.
class GroundDrawingTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(_surface, nullptr);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        auto& eye = engine.CreateGameObject("Main Camera");
        camera = &eye;
        eye.tag = platform::Camera::kMainCameraTag;
        eye.transform().localPosition = {0.f, 100.f, 0.f};
        eye.transform().localEulerAngles = {90.f, 0.f, 0.f};
        // This is half the visible height: 32 units up and 32 down fill the 64 pixels, which gives
        // one pixel a unit.
        eye.AddComponent<platform::Camera>().orthographicSize = kSize / 2.f;
        _art = std::make_unique<frontend::ArtLibrary>(_renderer, TUSKARA_SOURCE_CONTENT_DIR);
        view = std::make_unique<frontend::SceneView>(_renderer, *_art);
    }
    // The view goes first because it was built on the art library, then the library while the
    // renderer its textures belong to still exists, and the surface last because the renderer
    // draws into it. The null checks matter because googletest runs this even when an assertion in
    // SetUp has failed.
    void TearDown() override {
        view.reset();
        _art.reset();
        if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
        if (_surface != nullptr) SDL_FreeSurface(_surface);
    }

    // Adds a square lying flat around the world's origin, the canvas centre at first; a higher
    // order is drawn over a lower one. The engine keeps the component, so the reference serves for
    // later changes.
    SpriteRenderer& AddFlat(float side, Color color, int order) {
        auto& shape = engine.CreateGameObject("shape").AddComponent<SpriteRenderer>();
        shape.shape = SpriteRenderer::Shape::Ground;
        shape.size = {side, 0.f, side};
        shape.color = color;
        shape.sortingOrder = order;
        return shape;
    }

    // One frame drawn by the fixture's one scene view, which keeps its ground texture between frames.
    std::vector<uint8_t> Draw() {
        frontend::FrameObjects objects;
        objects.Gather(engine);
        ImDrawList overlay(nullptr);
        // Clears to opaque black, so nothing from the frame before can pass for this frame's
        // drawing.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        EXPECT_TRUE(view->Draw(kSize, kSize, objects, overlay));
        std::vector<uint8_t> pixels(kSize * kSize * 4);
        // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which At
        // relies on; a row is 64 * 4 = 256 bytes.
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSize * 4);
        return pixels;
    }

    static std::array<int, 3> At(const std::vector<uint8_t>& pixels, int x, int y) {
        // Four bytes a pixel, row by row: (32, 32) starts at (32 * 64 + 32) * 4 = 8320. Alpha is
        // left out of the result.
        const auto* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
        return {p[0], p[1], p[2]};
    }

    SDL_BlendMode BlendMode() const {
        // Starts as invalid, so a query that fails cannot pass for the blending mode.
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetRenderDrawBlendMode(_renderer, &mode);
        return mode;
    }

    platform::Engine engine;
    std::unique_ptr<frontend::SceneView> view;
    platform::GameObject* camera = nullptr;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<frontend::ArtLibrary> _art;
};

// Opaque and see-through shapes go out in separate runs; the order across runs and the blending of the
// see-through one must both hold, and the renderer is left blending for the pictures and screens after.
TEST_F(GroundDrawingTest, RunsOfOpaqueAndSeeThroughShapesKeepTheirOrderAndBlending) {
    // The shapes are added out of their drawing order, so only sortingOrder can bring them into
    // the right one.
    AddFlat(6.f, {0, 0, 255, 255}, 2);       // a blue post, on top
    AddFlat(kSize, {0, 200, 0, 255}, 0);     // grass under everything
    AddFlat(20.f, {255, 0, 0, 128}, 1);      // a see-through red pool on the grass
    const auto pixels = Draw();
    const int centre = kSize / 2;
    EXPECT_EQ(At(pixels, 2, 2), (std::array<int, 3>{0, 200, 0}));
    EXPECT_EQ(At(pixels, centre, centre), (std::array<int, 3>{0, 0, 255}));
    // Seven pixels right of the centre is past the post, which reaches 3, but still in the pool,
    // which reaches 10. Red is then 255 * 128 / 255 = 128 and green 200 * 127 / 255, about 100;
    // the tolerance takes up rounding.
    const auto pool = At(pixels, centre + 7, centre);
    EXPECT_NEAR(pool[0], 128, 3);
    EXPECT_NEAR(pool[1], 100, 3);
    EXPECT_EQ(pool[2], 0);
    EXPECT_EQ(BlendMode(), SDL_BLENDMODE_BLEND);
}

// The ground is drawn into a texture once and shown from it while nothing on it changes; every change that
// alters the drawn ground, a floor recoloured first, must show in the very next frame.
TEST_F(GroundDrawingTest, GroundTextureIsRedrawnExactlyWhenTheDrawnGroundChanges) {
    using Rgb = std::array<int, 3>;
    constexpr Rgb kGrass{0, 200, 0};
    constexpr Rgb kOwned{150, 205, 110};
    constexpr Rgb kOutside{frontend::GroundTexture::kOutside.r, frontend::GroundTexture::kOutside.g,
                           frontend::GroundTexture::kOutside.b};
    constexpr int centre = kSize / 2;
    AddFlat(kSize, {0, 200, 0, 255}, 0);
    SpriteRenderer& floor = AddFlat(20.f, {150, 150, 140, 255}, 1);

    EXPECT_EQ(At(Draw(), centre, centre), (Rgb{150, 150, 140}));
    EXPECT_EQ(view->groundBuilds(), 1);
    struct Step {
        const char* change;
        std::function<void()> apply;
        int x, y;
        Rgb expected;
        bool redrawn;
    };
    const std::vector<Step> steps{
        {"nothing", [] {}, centre, centre, {150, 150, 140}, false},
        {"the floor is recoloured", [&] { floor.color = {150, 205, 110, 255}; }, centre, centre, kOwned, true},
        {"the floor is hidden", [&] { floor.SetEnabled(false); }, centre, centre, kGrass, true},
        {"the floor is shown and moved",
         [&] {
             floor.SetEnabled(true);
             floor.transform().localPosition.x = 16.f;
         },
         centre + 16, centre, kOwned, true},
        {"a shape is added", [&] { AddFlat(4.f, {0, 0, 255, 255}, 2); }, centre, centre, (Rgb{0, 0, 255}), true},
        {"the camera moves", [&] { camera->transform().localPosition.x = 8.f; }, centre, centre, kOwned, true},
        {"the camera zooms out", [&] { camera->GetComponent<platform::Camera>()->orthographicSize = kSize; }, 1, 1,
         kOutside, true},
        {"nothing again", [] {}, 1, 1, kOutside, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        const int before = view->groundBuilds();
        step.apply();
        EXPECT_EQ(At(Draw(), step.x, step.y), step.expected);
        EXPECT_EQ(view->groundBuilds(), before + (step.redrawn ? 1 : 0));
    }
}

// A ground picture is laid in tiles lined up with the park's axes, the same pixels in every tile; far out it
// is one plain colour, its mean.
TEST_F(GroundDrawingTest, AGroundPictureIsLaidInTilesAndFarOutIsItsMeanColour) {
    auto& bundles = Singleton<AssetBundleDocument>::Instance().bundles;
    const auto previous = bundles;
    bundles = {std::make_shared<platform::AssetBundle>(),
               std::make_shared<platform::AssetBundle>(platform::AssetBundle{"item", {"path"}})};
    auto* eye = camera->GetComponent<platform::Camera>();
    eye->orthographicSize = kSize / 8.f;  // 4 pixels a unit: near
    SpriteRenderer& paving = AddFlat(kSize / 4.f, Color::White(), 0);
    paving.sprite = {"path", 1};
    paving.tile = 4.f;  // 16 pixels a tile
    const auto near = Draw();
    int same = 0;
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x + 16 < kSize; ++x) {
            if (At(near, x, y) == At(near, x + 16, y)) ++same;
            if (At(near, x, y) != At(near, 0, 0)) ++differing;
        }
    EXPECT_GT(same, kSize * (kSize - 16) * 9 / 10) << "a tile repeats every 16 pixels";
    EXPECT_GT(differing, kSize * 4) << "the paving's joints show";

    eye->orthographicSize = kSize / 2.f;  // 1 pixel a unit: far
    const auto far = Draw();
    const int from = kSize / 2 - 7;  // inside the shape's 16 pixels, clear of its edges
    for (int y = from; y < from + 14; ++y)
        for (int x = from; x < from + 14; ++x) EXPECT_EQ(At(far, x, y), At(far, from, from)) << x << "," << y;
    constexpr SDL_Color outside = frontend::GroundTexture::kOutside;
    EXPECT_NE(At(far, from, from), (std::array<int, 3>{outside.r, outside.g, outside.b}))
        << "the mean colour, not the outside";
    bundles = previous;
}

TEST(ArtLibraryTest, RendersAPictureOnceWhenFirstAskedAndNothingForUnknownNames) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the library's life before the renderer is destroyed below.
        frontend::ArtLibrary art(renderer, TUSKARA_SOURCE_CONTENT_DIR);
        const auto& tree = art.Find("item", "tree");
        ASSERT_NE(tree.texture, nullptr);
        EXPECT_GT(tree.width, 0);
        EXPECT_GT(tree.height, 0);
        // Asking again gives the same texture, not a second rendering.
        EXPECT_EQ(art.Find("item", "tree").texture, tree.texture);
        const auto& lock = art.Find("item", "lock");
        EXPECT_EQ(lock.texture, tree.texture) << "both on the atlas";
        // Folds the corner's x and y into one number, so (3, 5) becomes 30005; different numbers
        // mean different places on the shared atlas.
        EXPECT_NE(lock.source.x * 10000 + lock.source.y, tree.source.x * 10000 + tree.source.y);
        // An unknown name still returns an entry, one with a null texture, which is what a caller
        // can test for.
        EXPECT_EQ(art.Find("item", "no such picture").texture, nullptr);
        EXPECT_EQ(art.Find("no such bundle", "tree").texture, nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
