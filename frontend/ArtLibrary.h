#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontend/ArtPicture.h"
#include "frontend/DrawingSheet.h"
#include "frontend/PictureSheet.h"
#include "platform/art/VectorPicture.h"
#include "platform/services/ScreenshotCapture.h"
#include "platform/art/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend {

// The pictures of the art bundles. Each bundle folder carries "pictures.csv" (name,glyph): an asset is a
// colour emoji or one of our vector drawings (a ".svg" file in the folder). An emoji is rendered the first
// time that picture is asked for (a bundle holds dozens, and rendering them all would hold up the frame that
// first shows one) into its place on one shared sheet, the atlas, so a crowd of pictures is drawn from one
// texture in one call. A picture that finds no room on the sheet (one larger than it, or one too many) gets
// a texture of its own instead and is drawn the same way. A drawing is read once and rasterised at each size
// it is shown at onto a sheet of its own (DrawingSheet).
class ArtLibrary {
public:
    using Picture = ArtPicture;

    // The sheet's size: room for 120 emoji of the font's one strike. Powers of two, so the pictures' texture
    // coordinates are exact and the software renderer copies exactly their pixels.
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 1024;

    ArtLibrary(SDL_Renderer* renderer, std::filesystem::path contentDir, int atlasWidth = kAtlasWidth,
               int atlasHeight = kAtlasHeight);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // The picture of a sprite of a loaded bundle, or of `bundleName` directly; an empty picture when the name
    // is unknown (callers draw nothing then, never a placeholder box).
    // A drawing is rasterised at `size` (emoji have one size of their own).
    const Picture& Find(const platform::Sprite& sprite, PictureSize size = {});
    const Picture& Find(const std::string& bundleName, const std::string& name, PictureSize size = {});
    // Called as a frame starts: the drawings' sheet starts afresh here when it ran out of room.
    void BeginFrame() { _drawings.BeginFrame(); }
    // Changes whenever the drawings found before are gone (see DrawingSheet::generation).
    int drawingsGeneration() const { return _drawings.generation(); }
    SDL_Renderer* renderer() const { return _renderer; }
    // A texture of a captured picture; the last one is kept until another picture is asked for.
    const Picture& Captured(const std::shared_ptr<const platform::CapturedImage>& image);
    // The shared sheet, or null before the first picture.
    SDL_Texture* atlas() const { return _atlas.texture(); }

private:
    struct Entry {
        std::string glyph;
        bool rendered = false;
        Picture picture;
        std::optional<platform::VectorPicture> drawing;  // read on first use, for a ".svg" glyph
    };
    using Bundle = std::map<std::string, Entry>;
    Bundle& Load(const std::string& bundleName);
    Picture Render(const std::string& glyph);
    const Picture& Drawing(const std::string& bundleName, const std::string& name, Entry& entry, PictureSize size);

    SDL_Renderer* _renderer;
    std::filesystem::path _contentDir;
    std::shared_ptr<const platform::CapturedImage> _capturedImage;
    Picture _captured;
    TTF_Font* _emoji = nullptr;
    PictureSheet _atlas;
    DrawingSheet _drawings;
    std::map<std::string, Bundle> _bundles;
};

}  // namespace frontend
