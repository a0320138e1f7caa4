#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ScreenshotCapture.h"
#include "platform/widgets/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// The pictures of the art bundles. Each bundle folder carries "pictures.csv" (name,glyph): every asset is a
// colour emoji, rendered once into a texture the first time that picture is asked for (a bundle holds dozens,
// and rendering them all would hold up the frame that first shows one).
class ArtLibrary {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    ArtLibrary(SDL_Renderer* renderer, std::filesystem::path contentDir);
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

private:
    struct Entry {
        std::string glyph;
        bool rendered = false;
        Picture picture;
    };
    using Bundle = std::map<std::string, Entry>;
    Bundle& Load(const std::string& bundleName);
    Picture Render(const std::string& glyph);

    SDL_Renderer* _renderer;
    std::filesystem::path _contentDir;
    std::shared_ptr<const platform::CapturedImage> _capturedImage;
    Picture _captured;
    TTF_Font* _emoji = nullptr;
    std::map<std::string, Bundle> _bundles;
};

}  // namespace frontend
