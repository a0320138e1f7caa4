#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/GameScenes.h"
#include "economy/GameDocument.h"
#include "frontend/ArtLibrary.h"
#include "frontend/FontFiles.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/bundles/PictureGlyphs.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/resources/TextResources.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "platform/widgets/Picture.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "screens/MainHudLayout.h"
#include "services/AssetBundleDocument.h"
#include "support/GuestStart.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace {

using frontend::ArtLibrary;

const std::filesystem::path kShipped = TUSKARA_SOURCE_CONTENT_DIR;

// The bundle folders by their place in the loaded list.
const std::array<std::string, 3> kBundles{"animal", "item", "particle"};

// The enum value is used as an index, so kBundles must keep the order of EAssetBundle. A value
// beyond the list throws instead of reading past it.
const std::string& Folder(EAssetBundle bundle) {
    return kBundles.at(static_cast<size_t>(bundle));
}

// A bundle's manifest as the start-up reads it.
std::vector<std::string> ManifestNames(const std::string& bundle) {
    platform::AssetBundleRequest request((kShipped / bundle).string());
    // A failed request has no bundle. Throwing its error text makes the test report the cause
    // rather than an empty list of names.
    if (!request.bundle()) throw std::runtime_error(request.error());
    return request.bundle()->assetNames;
}

// The name column of a pictures list, row by row, repeats kept.
std::vector<std::string> PictureRowNames(const std::string& bundle) {
    // The list is read by hand because ReadPictureGlyphs returns a map, in which a repeated name
    // could no longer be seen.
    std::ifstream in(kShipped / bundle / platform::kPictureGlyphsFile);
    std::vector<std::string> names;
    std::string line;
    // The first line is the column header, not a picture.
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty()) names.push_back(line.substr(0, line.find(',')));
    }
    return names;
}

// Takes a copy because it sorts. Sorting puts equal names side by side, and the check of the last
// reported name lists each one once: tree, lock, tree, tree gives just tree.
std::vector<std::string> Repeats(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    std::vector<std::string> repeated;
    for (size_t i = 1; i < names.size(); ++i) {
        if (names[i] == names[i - 1] && (repeated.empty() || repeated.back() != names[i]))
            repeated.push_back(names[i]);
    }
    return repeated;
}

// The names of `names` that `others` lacks.
std::vector<std::string> Missing(const std::vector<std::string>& names,
                                 const std::vector<std::string>& others) {
    // The set serves only for lookup; the result keeps the order of the names passed in.
    const std::set<std::string> present(others.begin(), others.end());
    std::vector<std::string> missing;
    for (const auto& name : names) {
        if (!present.contains(name)) missing.push_back(name);
    }
    return missing;
}

std::set<std::string> Manifest(EAssetBundle bundle) {
    const auto names = ManifestNames(Folder(bundle));
    return {names.begin(), names.end()};
}

// Comparing in both directions catches a name that stands in only one of the files. Comparing
// lists with an empty list, rather than testing a flag, prints the offending names on failure.
TEST(ShippedArt, EachBundleListsTheSameNamesInItsManifestAndItsPictures) {
    for (const std::string& bundle : kBundles) {
        SCOPED_TRACE(bundle);
        const auto manifest = ManifestNames(bundle);
        const auto rows = PictureRowNames(bundle);
        EXPECT_FALSE(manifest.empty());
        EXPECT_EQ(Repeats(manifest), std::vector<std::string>{}) << "repeated in manifest.txt";
        EXPECT_EQ(Repeats(rows), std::vector<std::string>{}) << "repeated in pictures.csv";
        EXPECT_EQ(Missing(manifest, rows), std::vector<std::string>{})
            << "in manifest.txt, not in pictures.csv";
        EXPECT_EQ(Missing(rows, manifest), std::vector<std::string>{})
            << "in pictures.csv, not in manifest.txt";
        // The name comparison ignores the glyph column, so the full reader is run as well to
        // reject a row without a glyph.
        EXPECT_NO_THROW(platform::ReadPictureGlyphs(kShipped / bundle / platform::kPictureGlyphsFile));
    }
}

// A picture someone asks for; usedBy says who, so that a failure points to the table row or the
// code behind it.
struct NamedPicture {
    std::string usedBy;
    EAssetBundle bundle;
    std::string name;
};

// Points the text resources at the shipped content and loads its tables; both go back afterwards.
class ShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The root must be set before Init, which loads the tables from it.
        platform::TextResources::SetRoot(kShipped);
        Singleton<TableManager>::Instance().Init([] {});
    }
    void TearDown() override {
        // The same order again: root first, then a reload, so that later tests find the tables of
        // the previous root in the singleton.
        platform::TextResources::SetRoot(previousRoot);
        Singleton<TableManager>::Instance().Init([] {});
    }

    // Initialised when the fixture is built, before SetUp replaces the root.
    std::filesystem::path previousRoot = platform::TextResources::Root();
};

// The names the screens and the scene ask for by their tables' records, and the few the code names itself.
std::vector<NamedPicture> PicturesTheGameNames(const TableManager& tables) {
    // Items are listed under both their name and their sprite, since either may be asked for.
    // Pictures used by several records appear several times, once for each user.
    std::vector<NamedPicture> pictures;
    for (const auto& [key, item] : *tables.ItemTable) {
        pictures.push_back({"item " + std::to_string(key) + " name", EAssetBundle::item, item->name});
        pictures.push_back({"item " + std::to_string(key) + " sprite", EAssetBundle::item, item->sprite});
    }
    for (const auto& [key, entry] : *tables.ShopTable)
        pictures.push_back({"shop " + std::to_string(key) + " image", EAssetBundle::item, entry->image});
    for (const auto& [key, upgrade] : *tables.DiamondShopTable)
        pictures.push_back({"diamond upgrade " + std::to_string(key), EAssetBundle::item, upgrade->name});
    for (const auto& [key, zoo] : *tables.ZooTable)
        pictures.push_back({"zoo " + std::to_string(key), EAssetBundle::animal, zoo->name});
    for (const auto& link : MainHudLayout::kLinks)
        pictures.push_back({std::string("HUD ") + link.screen, EAssetBundle::item, link.icon});
    // The visitors draw one of these at random, so a scene run may not show them all.
    for (const char* model :
         {"male_1", "male_2", "male_3", "male_4", "female_1", "female_2", "female_3", "female_4"})
        pictures.push_back({"visitor model", EAssetBundle::item, model});
    pictures.push_back({"enclosure opening effect", EAssetBundle::particle, "showanimal"});
    return pictures;
}

TEST_F(ShippedTables, EveryPictureTheTablesAndTheCodeNameIsInItsBundle) {
    const TableManager& tables = Singleton<TableManager>::Instance();
    // An empty table would let the loop below pass without checking anything, so this stops the
    // test instead.
    ASSERT_TRUE(tables.ItemTable && !tables.ItemTable->empty());
    ASSERT_TRUE(tables.ShopTable && !tables.ShopTable->empty());
    ASSERT_TRUE(tables.DiamondShopTable && !tables.DiamondShopTable->empty());
    ASSERT_TRUE(tables.ZooTable && !tables.ZooTable->empty());
    // Each manifest is read once here instead of once for every picture.
    const std::map<EAssetBundle, std::set<std::string>> manifests{
        {EAssetBundle::animal, Manifest(EAssetBundle::animal)},
        {EAssetBundle::item, Manifest(EAssetBundle::item)},
        {EAssetBundle::particle, Manifest(EAssetBundle::particle)}};
    for (const auto& picture : PicturesTheGameNames(tables)) {
        EXPECT_TRUE(manifests.at(picture.bundle).contains(picture.name))
            << picture.usedBy << ": \"" << picture.name << "\" is not in the " << Folder(picture.bundle)
            << " bundle";
    }
}

// The real start-up into the main scene over the shipped content, signed in as a guest, as the window runs
// it.
class MainScenePictures : public ShippedTables {
protected:
    void SetUp() override {
        ShippedTables::SetUp();
        Singleton<DataManager>::Instance().USER.useritems.clear();
        testsupport::PrepareGuestStart(engine, data.path());
    }
    void TearDown() override {
        platform::Clock::Unpin();
        platform::DataPaths::UseDefaultFolders();
        ShippedTables::TearDown();
    }

    // Declared before the engine and so destroyed after it: the folder still exists while the
    // engine and its scenes are torn down.
    testsupport::TempDir data;
    platform::Engine engine;
};

// Every sprite on any object of the loaded scenes, hidden ones (the visitor template, closed screens) too.
std::set<std::pair<int, std::string>> SpritesInTheScenes(const platform::Engine& engine) {
    // A set, since many objects share a sprite; each pair of bundle and name is then checked once.
    std::set<std::pair<int, std::string>> sprites;
    auto add = [&](const platform::Sprite& sprite) {
        if (!sprite.empty()) sprites.emplace(sprite.bundle, sprite.name);
    };
    for (const auto& scene : engine.loadedScenes()) {
        for (const auto& object : scene->objects()) {
            for (const auto& behaviour : object->behaviours()) {
                // Scene objects and interface elements hold their sprites in different component
                // types, so each behaviour is tried as both.
                if (const auto* renderer = dynamic_cast<const platform::SpriteRenderer*>(behaviour.get()))
                    add(renderer->sprite);
                if (const auto* picture = dynamic_cast<const platform::Picture*>(behaviour.get()))
                    add(picture->sprite);
            }
        }
    }
    return sprites;
}

TEST_F(MainScenePictures, EveryPictureTheParkAndTheHudShowIsInItsLoadedBundle) {
    engine.scenes().LoadScene("SceneStart");
    for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame)
        engine.Step();
    ASSERT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
    engine.Run(2.0);  // the first bus brings its visitors

    std::set<std::string> seen;
    const auto& document = Singleton<AssetBundleDocument>::Instance();
    for (const auto& [bundle, name] : SpritesInTheScenes(engine)) {
        seen.insert(name);
        ASSERT_TRUE(bundle >= 0 && bundle < static_cast<int>(kBundles.size()))
            << name << " names bundle " << bundle;
        EXPECT_TRUE(document.HasAsset(static_cast<EAssetBundle>(bundle), name))
            << "\"" << name << "\" is not in the " << kBundles[static_cast<size_t>(bundle)] << " bundle";
    }
    // The walk reached the park's dressing, the visitors' template and the HUD.
    for (const char* expected :
         {"cashier", "lock", "parktree", "grass", "habitat_locked", "kiosk_cafe", "angry", "gold_icon", "sale_diamond_1"})
        EXPECT_TRUE(seen.contains(expected)) << expected;
}

// One window on SDL's offscreen driver with a software renderer that can draw into textures.
class ArtRendering : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when its video part is initialised, so this has to come first.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A folder is supplied only if the environment has none, and the flag makes TearDown
        // remove the variable only in that case.
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            setenv("XDG_RUNTIME_DIR", runtimeDir.path().c_str(), 1);
            setRuntimeDir = true;
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("art", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    // Google Test runs this even after a failed assertion in SetUp, so window and renderer may
    // still be null. The renderer goes before the window it draws to.
    void TearDown() override {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (setRuntimeDir) unsetenv("XDG_RUNTIME_DIR");
    }

    // Whether drawing the picture onto a clear target leaves any pixel that is not fully transparent.
    bool LeavesAMark(const ArtLibrary::Picture& picture) {
        SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                picture.width, picture.height);
        // ASSERT macros return without a value and cannot be used in a function returning bool, so
        // the failure is recorded first and the return follows.
        if (target == nullptr) ADD_FAILURE() << SDL_GetError();
        if (target == nullptr) return false;
        SDL_SetRenderTarget(renderer, target);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        // The target starts at alpha zero, so whatever alpha is found later must come from the
        // picture.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Copies only the picture's own rectangle, which keeps its neighbours on the atlas out of
        // the result.
        SDL_RenderCopy(renderer, picture.texture, &picture.source, nullptr);
        std::vector<uint32_t> pixels(static_cast<size_t>(picture.width) *
                                     static_cast<size_t>(picture.height));
        // Must be read while the texture is still the render target; after the reset below the
        // window's pixels would be read. The row length is four bytes a pixel.
        const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                              picture.width * 4);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_DestroyTexture(target);
        if (read != 0) ADD_FAILURE() << SDL_GetError();
        // In ARGB8888 the alpha is the top byte, so shifting by 24 leaves zero only for a fully
        // transparent pixel. A failed read counts as no mark.
        return read == 0 &&
               std::any_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >> 24; });
    }

    testsupport::TempDir runtimeDir;
    bool setRuntimeDir = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// The code points of a UTF-8 glyph (the shipped lists are well-formed).
std::vector<uint32_t> CodePoints(const std::string& text) {
    // The lead byte gives the length and the first bits, and each following byte adds six more.
    // For the horse, F0 9F 90 8E, the length is 4 and the mask 0x3F >> 3 is 7, so the lead adds 0.
    // The value then grows through 0x1F and 0x7D0 to 0x1F40E.
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Strict comparisons let rectangles touch. One at x 0 with width 10 and one at x 10 do not
// overlap, because 10 < 10 is false.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A glyph the font lacks would draw as a box, which is a missing picture too. Every emoji picture finds its
// own place on the atlas, inside it and on no other (the drawings have their own sheet, tested below).
TEST_F(ArtRendering, EveryPictureOfEveryBundleDrawsFromTheEmojiFont) {
    ArtLibrary art(renderer, kShipped);
    std::vector<std::pair<std::string, SDL_Rect>> onAtlas;
    TTF_Font* font = TTF_OpenFont(frontend::kEmojiFontFile, frontend::kEmojiStrikeSize);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const std::string& bundle : kBundles) {
        for (const auto& [name, glyph] :
             platform::ReadPictureGlyphs(kShipped / bundle / platform::kPictureGlyphsFile)) {
            if (platform::IsDrawingFile(glyph)) continue;
            SCOPED_TRACE(bundle + "/" + name);
            for (const uint32_t point : CodePoints(glyph))
                EXPECT_NE(TTF_GlyphIsProvided32(font, point), 0)
                    << "U+" << std::hex << point << " not in the font";
            const ArtLibrary::Picture& picture = art.Find(bundle, name);
            ASSERT_NE(picture.texture, nullptr);
            EXPECT_GT(picture.width, 0);
            EXPECT_GT(picture.height, 0);
            EXPECT_TRUE(LeavesAMark(picture)) << "draws fully transparent";
            EXPECT_EQ(picture.texture, art.atlas()) << "every shipped picture has its place on the atlas";
            for (const auto& [other, place] : onAtlas) EXPECT_FALSE(Overlap(place, picture.source)) << other;
            onAtlas.emplace_back(bundle + "/" + name, picture.source);
        }
    }
    TTF_CloseFont(font);
    EXPECT_EQ(art.Find("item", "no-such-picture").texture, nullptr) << "an unknown name draws nothing";
    int width = 0;
    int height = 0;
    SDL_QueryTexture(art.atlas(), nullptr, nullptr, &width, &height);
    for (const auto& [picture, place] : onAtlas)
        EXPECT_TRUE(place.x >= 0 && place.y >= 0 && place.x + place.w <= width && place.y + place.h <= height)
            << picture;
}

// A sheet with room for one picture: the first takes it, the next keeps a texture of its own, and both are
// drawn whole; a sheet smaller than any picture leaves each its own texture.
TEST_F(ArtRendering, APictureWithNoRoomOnTheAtlasGetsATextureOfItsOwn) {
    // The order of the two Find calls decides the outcome: the tree is asked for first and takes
    // the only place. Its reference is used again after the lock has been found, so Find must keep
    // earlier pictures where they are.
    ArtLibrary one(renderer, kShipped, 256, 256);
    const ArtLibrary::Picture& tree = one.Find("item", "tree");
    const ArtLibrary::Picture& lock = one.Find("item", "lock");
    EXPECT_EQ(tree.texture, one.atlas());
    ASSERT_NE(lock.texture, nullptr);
    EXPECT_NE(lock.texture, one.atlas());
    // A texture of its own is used whole: the source starts at 0, spans the full width, and its
    // right texture coordinate is 1.
    EXPECT_EQ(lock.source.x, 0);
    EXPECT_EQ(lock.source.w, lock.width);
    EXPECT_EQ(lock.u1, 1.f);
    EXPECT_TRUE(LeavesAMark(tree));
    EXPECT_TRUE(LeavesAMark(lock));

    ArtLibrary tiny(renderer, kShipped, 16, 16);
    const ArtLibrary::Picture& elephant = tiny.Find("animal", "elephant");
    ASSERT_NE(elephant.texture, nullptr);
    EXPECT_NE(elephant.texture, tiny.atlas());
    EXPECT_TRUE(LeavesAMark(elephant));
}

struct BadGlyphList {
    const char* label;
    std::string text;
    std::string problem;  // after the file's name
};

TEST(ArtLibraryReadGlyphs, ABadRowIsRejectedNamingTheFileAndTheRow) {
    // Rows are numbered from the line after the header, and blank lines count. In the last case
    // the horse is row 1, the blank line row 2 and the deer row 3. The deer's glyph is empty once
    // the carriage return is dropped.
    const std::vector<BadGlyphList> cases = {
        {"no comma", "name,glyph\nhorse\n", ", row 1: needs name,glyph"},
        {"no name", "name,glyph\nhorse,\U0001F40E\n,\U0001F98C\n", ", row 2: needs name,glyph"},
        {"no glyph, after a blank line", "name,glyph\r\nhorse,\U0001F40E\r\n\r\ndeer,\r\n",
         ", row 3: needs name,glyph"},
    };
    testsupport::TempDir folder;
    for (const auto& badCase : cases) {
        SCOPED_TRACE(badCase.label);
        const auto file = folder.Write("pictures.csv", badCase.text);
        // Caught by hand instead of with EXPECT_THROW, because the whole message is compared,
        // including the path.
        try {
            platform::ReadPictureGlyphs(file);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), file.string() + badCase.problem);
        }
    }
    // A file that cannot be opened has its own message without a row, so it is not mistaken for an
    // empty list.
    try {
        platform::ReadPictureGlyphs(folder.path() / "missing.csv");
        ADD_FAILURE() << "a missing list was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "the pictures list " + (folder.path() / "missing.csv").string() + " cannot be read");
    }
}

// Windows line endings must not end up in the glyphs, and the blank line between the rows is
// skipped without an entry or an error.
TEST(ArtLibraryReadGlyphs, ReadsEveryRowAfterTheHeader) {
    testsupport::TempDir folder;
    const auto file =
        folder.Write("pictures.csv", "name,glyph\r\nhorse,\U0001F40E\r\n\r\nlock,\U0001F512\r\n");
    const std::map<std::string, std::string> expected{{"horse", "\U0001F40E"}, {"lock", "\U0001F512"}};
    EXPECT_EQ(platform::ReadPictureGlyphs(file), expected);
}

}  // namespace
