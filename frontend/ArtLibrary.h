#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "frontend/AtlasPacker.h"
#include "platform/services/ScreenshotCapture.h"
#include "platform/widgets/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace frontend {

// The pictures of the art bundles. Each bundle folder carries "pictures.csv" (name,glyph): every asset is a
// colour emoji, rendered the first time that picture is asked for (a bundle holds dozens, and rendering them
// all would hold up the frame that first shows one) into its place on one shared sheet, the atlas, so a
// crowd of pictures is drawn from one texture in one call. A picture that finds no room on the sheet (one
// larger than it, or one too many) gets a texture of its own instead and is drawn the same way.
class ArtLibrary {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;  // the atlas, or the picture's own
        int width = 0;
        int height = 0;
        SDL_Rect source{};  // where in `texture` the picture lies
        // The same place as texture coordinates, 0 to 1.
        float u0 = 0.f;
        float v0 = 0.f;
        float u1 = 1.f;
        float v1 = 1.f;
    };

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
    const Picture& Find(const platform::Sprite& sprite);
    const Picture& Find(const std::string& bundleName, const std::string& name);
    SDL_Renderer* renderer() const { return _renderer; }
    // A texture of a captured picture; the last one is kept until another picture is asked for.
    const Picture& Captured(const std::shared_ptr<const platform::CapturedImage>& image);
    // The shared sheet, or null before the first picture.
    SDL_Texture* atlas() const { return _atlas; }

private:
    struct Entry {
        std::string glyph;
        bool rendered = false;
        Picture picture;
    };
    using Bundle = std::map<std::string, Entry>;
    Bundle& Load(const std::string& bundleName);
    Picture Render(const std::string& glyph);
    std::optional<Picture> OnAtlas(SDL_Surface& surface);

    SDL_Renderer* _renderer;
    std::filesystem::path _contentDir;
    std::shared_ptr<const platform::CapturedImage> _capturedImage;
    Picture _captured;
    TTF_Font* _emoji = nullptr;
    int _atlasWidth;
    int _atlasHeight;
    SDL_Texture* _atlas = nullptr;
    std::optional<AtlasPacker> _packer;  // made with the atlas
    std::map<std::string, Bundle> _bundles;
};

}  // namespace frontend
