#include "frontend/ArtLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "frontend/FontFiles.h"
#include "platform/Log.h"
#include "platform/bundles/PictureGlyphs.h"
#include "services/AssetBundleDocument.h"
#include "holders/Singleton.h"

namespace frontend {
namespace {

// Returned by reference for every failed lookup, so it needs static lifetime; its null texture is
// what marks it as empty.
const ArtLibrary::Picture kNoPicture{};

// The bundle's name without the leading "/" of its request path.
std::string BundleName(const platform::Sprite& sprite) {
    const auto& bundles = Singleton<AssetBundleDocument>::Instance().bundles;
    // A sprite may carry a negative or outdated index; the empty name returned here makes Find
    // give the empty picture.
    if (sprite.bundle < 0 || static_cast<size_t>(sprite.bundle) >= bundles.size()) return {};
    const auto& bundle = bundles[static_cast<size_t>(sprite.bundle)];
    if (!bundle) return {};
    std::string name = bundle->name;
    while (!name.empty() && name.front() == '/') name.erase(name.begin());
    return name;
}

}  // namespace

ArtLibrary::ArtLibrary(SDL_Renderer* renderer, std::filesystem::path contentDir, int atlasWidth, int atlasHeight)
    : _renderer(renderer),
      _contentDir(std::move(contentDir)),
      _atlas(renderer, atlasWidth, atlasHeight),
      _drawings(renderer) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    _emoji = TTF_OpenFont(kEmojiFontFile, kEmojiStrikeSize);
    if (_emoji == nullptr) platform::Log::Error(std::string("the emoji font did not open: ") + TTF_GetError());
}

ArtLibrary::~ArtLibrary() {
    if (_captured.texture != nullptr) SDL_DestroyTexture(_captured.texture);
    for (auto& [name, bundle] : _bundles)
        for (auto& [asset, entry] : bundle)
            if (entry.picture.texture != nullptr && entry.picture.texture != _atlas.texture())
                SDL_DestroyTexture(entry.picture.texture);
    if (_emoji != nullptr) TTF_CloseFont(_emoji);
}

const ArtLibrary::Picture& ArtLibrary::Find(const platform::Sprite& sprite, PictureSize size) {
    if (sprite.empty()) return kNoPicture;
    return Find(BundleName(sprite), sprite.name, size);
}

const ArtLibrary::Picture& ArtLibrary::Find(const std::string& bundleName, const std::string& name,
                                            PictureSize size) {
    if (bundleName.empty()) return kNoPicture;
    Bundle& bundle = Load(bundleName);
    auto found = bundle.find(name);
    if (found == bundle.end()) return kNoPicture;
    Entry& entry = found->second;
    if (platform::IsDrawingFile(entry.glyph)) return Drawing(bundleName, name, entry, size);
    if (!entry.rendered) {
        entry.picture = Render(entry.glyph);
        entry.rendered = true;
    }
    return entry.picture;
}

ArtLibrary::Bundle& ArtLibrary::Load(const std::string& bundleName) {
    auto found = _bundles.find(bundleName);
    if (found != _bundles.end()) return found->second;
    // The entry is made before the file is read, so a bundle that cannot be read stays cached as
    // empty and its error is logged once.
    Bundle& bundle = _bundles[bundleName];
    try {
        for (auto& [name, glyph] : platform::ReadPictureGlyphs(_contentDir / bundleName / platform::kPictureGlyphsFile))
            bundle[name].glyph = std::move(glyph);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
    return bundle;
}

// A drawing that cannot be read is told once and then draws nothing, like an unknown name.
const ArtLibrary::Picture& ArtLibrary::Drawing(const std::string& bundleName, const std::string& name, Entry& entry,
                                               PictureSize size) {
    if (!entry.rendered) {
        std::string error;
        const auto file = _contentDir / bundleName / entry.glyph;
        entry.drawing = platform::VectorPicture::Open(file, &error);
        if (!entry.drawing) platform::Log::Error("the drawing " + file.string() + " " + error);
        entry.rendered = true;
    }
    if (!entry.drawing) return kNoPicture;
    if (size.height <= 0.f) size = PictureSize{entry.drawing->height(), 1.f};
    return _drawings.Find(bundleName + "/" + name, *entry.drawing, size);
}

ArtLibrary::Picture ArtLibrary::Render(const std::string& glyph) {
    if (_emoji == nullptr) return {};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_emoji, glyph.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return {};
    std::optional<Picture> picture = _atlas.Put(surface->pixels, surface->pitch, surface->w, surface->h);
    if (!picture) picture = OwnTexture(_renderer, *surface);
    SDL_FreeSurface(surface);
    return *picture;
}

// Compares pointers, not pixels. Holding the shared pointer keeps the image alive, so a new image
// cannot reuse its address and be mistaken for it. The next different image destroys the texture
// returned here.
const ArtLibrary::Picture& ArtLibrary::Captured(const std::shared_ptr<const platform::CapturedImage>& image) {
    if (image == _capturedImage) return _captured;
    if (_captured.texture != nullptr) SDL_DestroyTexture(_captured.texture);
    _captured = {};
    // Remembered before the checks, so an image that cannot be shown is not retried, or logged
    // again, on each call.
    _capturedImage = image;
    if (!image || image->width <= 0 || image->height <= 0) return _captured;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             image->width, image->height);
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, image->rgba.data(), image->width * 4) != 0) {
        platform::Log::Warning(std::string("the screenshot cannot be shown: ") + SDL_GetError());
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return _captured;
    }
    _captured = {texture, image->width, image->height, {0, 0, image->width, image->height}};
    return _captured;
}

}  // namespace frontend
