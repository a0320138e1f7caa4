#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/PictureLooks.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SpriteRenderer.h"
#include "services/AssetBundleDocument.h"

namespace {

using platform::SpriteRenderer;

// Looks over the shipped item bundle, on a small software canvas.
struct PictureLooksTest : ::testing::Test {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::shared_ptr<platform::AssetBundle>>& bundles = Singleton<AssetBundleDocument>::Instance().bundles;
    std::vector<std::shared_ptr<platform::AssetBundle>> previous = bundles;
    std::unique_ptr<frontend::ArtLibrary> art;
    platform::Engine engine;

    void SetUp() override {
        ASSERT_NE(renderer, nullptr);
        bundles = {std::make_shared<platform::AssetBundle>(platform::AssetBundle{"/item", {"tree", "lock", "bench"}})};
        art = std::make_unique<frontend::ArtLibrary>(renderer, TUSKARA_SOURCE_CONTENT_DIR);
    }
    void TearDown() override {
        art.reset();
        bundles = previous;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SpriteRenderer& Picture(const char* name) {
        auto& picture = engine.CreateGameObject(name).AddComponent<SpriteRenderer>();
        picture.sprite = {name, 0};
        return picture;
    }
};

TEST_F(PictureLooksTest, ArtIsTheLibrarysAndFollowsAChangedSprite) {
    frontend::PictureLooks looks(*art);
    SpriteRenderer& picture = Picture("tree");
    EXPECT_EQ(looks.Of(picture).image, &art->Find("item", "tree"));
    picture.sprite.name = "lock";
    EXPECT_EQ(looks.Of(picture).image, &art->Find("item", "lock"));
    picture.sprite.name = "no such picture";
    EXPECT_EQ(looks.Of(picture).image->texture, nullptr);
}

// A drawing is rasterised at the size it is shown: a zoom that changes the size looks it up again.
TEST_F(PictureLooksTest, ADrawingIsLookedUpAgainAtANewSize) {
    frontend::PictureLooks looks(*art);
    SpriteRenderer& bench = Picture("bench");
    const frontend::PictureSize near{64.f, 1.f};
    const frontend::PictureSize far{16.f, 1.f};
    const auto* large = looks.Of(bench, near).image;
    ASSERT_NE(large->texture, nullptr);
    EXPECT_EQ(large, &art->Find("item", "bench", near));
    const auto* small = looks.Of(bench, far).image;
    EXPECT_EQ(small, &art->Find("item", "bench", far));
    EXPECT_LT(small->height, large->height);
}

// An animal's animator comes with its first Start, after its picture may have been drawn once; the switch is
// then read where the animator keeps it.
TEST_F(PictureLooksTest, TheWalkingSwitchIsReadLiveAndAnAnimatorAddedLaterIsFound) {
    frontend::PictureLooks looks(*art);
    SpriteRenderer& animal = Picture("tree");
    EXPECT_FALSE(looks.Of(animal).walking());
    auto& animator = animal.gameObject().AddComponent<platform::Animator>();
    EXPECT_FALSE(looks.Of(animal).walking());
    animator.SetBool("Walk", true);
    EXPECT_TRUE(looks.Of(animal).walking());
    animator.SetBool("Walk", false);
    animator.SetBool("isWalking", true);
    EXPECT_TRUE(looks.Of(animal).walking());
    animator.SetBool("isWalking", false);
    EXPECT_FALSE(looks.Of(animal).walking());
}

// A picture made where a destroyed one lived must not inherit the old one's look.
TEST_F(PictureLooksTest, AGonePicturesLookIsNotHandedToTheNext) {
    frontend::PictureLooks looks(*art);
    int reused = 0;
    for (int round = 0; round < 200 && reused == 0; ++round) {
        SpriteRenderer& walker = Picture("tree");
        walker.gameObject().AddComponent<platform::Animator>().SetBool("isWalking", true);
        ASSERT_TRUE(looks.Of(walker).walking());
        const SpriteRenderer* before = &walker;
        engine.Destroy(walker.gameObject());
        engine.Step();
        SpriteRenderer& still = Picture("tree");
        if (&still != before) continue;
        ++reused;
        EXPECT_FALSE(looks.Of(still).walking()) << "the new picture has no animator";
    }
    if (reused == 0) GTEST_SKIP() << "the allocator gave no address twice";
}

TEST_F(PictureLooksTest, FrameObjectsKeepEachPicturesWorldPlace) {
    auto& parent = engine.CreateGameObject("bus");
    parent.transform().localPosition = {10.f, 0.f, 5.f};
    auto& child = engine.CreateGameObject("seat", &parent.transform()).AddComponent<SpriteRenderer>();
    child.transform().localPosition = {1.f, 2.f, 3.f};
    SpriteRenderer& tree = Picture("tree");
    tree.transform().localPosition = {-4.f, 0.f, 0.f};
    frontend::FrameObjects objects;
    objects.Gather(engine);
    ASSERT_EQ(objects.places().size(), objects.pictures().size());
    for (size_t i = 0; i < objects.pictures().size(); ++i) {
        const platform::Vector3 expected = objects.pictures()[i]->transform().position();
        EXPECT_FLOAT_EQ(objects.places()[i].x, expected.x);
        EXPECT_FLOAT_EQ(objects.places()[i].z, expected.z);
    }
    EXPECT_FLOAT_EQ(objects.places()[0].x, 11.f);
    EXPECT_FLOAT_EQ(objects.places()[0].z, 8.f);
}

}  // namespace
