#include "frontend/DrawingSheet.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

// Pictures too large for the sheet keep textures of their own up to this many pixels in all.
constexpr long kOwnPixelsBudget = 16L * 1024 * 1024;
constexpr int kSquashSteps = 20;

int HeightStep(float height) {
    const float clamped = std::clamp(height, 1.f, static_cast<float>(DrawingSheet::kLargest));
    return static_cast<int>(std::lround(std::log2(clamped) * DrawingSheet::kStepsPerOctave));
}

int SquashStep(float squash) {
    return std::clamp(static_cast<int>(std::lround(squash * kSquashSteps)), 1, kSquashSteps);
}

float StepHeight(int step) { return std::exp2(static_cast<float>(step) / DrawingSheet::kStepsPerOctave); }

SDL_Color Average(const platform::RasterImage& image) {
    double r = 0, g = 0, b = 0, weight = 0;
    for (const uint32_t pixel : image.pixels) {
        const double alpha = static_cast<double>(pixel >> 24);
        r += alpha * static_cast<double>((pixel >> 16) & 255u);
        g += alpha * static_cast<double>((pixel >> 8) & 255u);
        b += alpha * static_cast<double>(pixel & 255u);
        weight += alpha;
    }
    if (weight <= 0.0) return {0, 0, 0, 0};
    auto channel = [&](double sum) { return static_cast<Uint8>(std::lround(sum / weight)); };
    return {channel(r), channel(g), channel(b), 255};
}

}  // namespace

DrawingSheet::DrawingSheet(SDL_Renderer* renderer, int sheetSize)
    : _renderer(renderer), _sheetSize(sheetSize), _sheet(renderer, sheetSize, sheetSize) {}

DrawingSheet::~DrawingSheet() { Forget(); }

std::pair<int, int> DrawingSheet::RasterSize(float aspect, PictureSize size) {
    const float height = StepHeight(HeightStep(size.height));
    const float squash = static_cast<float>(SquashStep(size.squash)) / kSquashSteps;
    const auto side = [](float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargest); };
    return {side(height * aspect), side(height * squash)};
}

const ArtPicture& DrawingSheet::Find(const std::string& name, const platform::VectorPicture& drawing,
                                     PictureSize size) {
    const Key key{name, HeightStep(size.height), SquashStep(size.squash)};
    auto found = _pictures.find(key);
    if (found != _pictures.end()) return found->second;
    const auto [width, height] = RasterSize(drawing.aspect(), size);
    return _pictures.emplace(key, Rasterise(drawing, width, height)).first->second;
}

ArtPicture DrawingSheet::Rasterise(const platform::VectorPicture& drawing, int width, int height) {
    const platform::RasterImage image = drawing.Rasterise(width, height);
    if (image.pixels.empty()) return {};
    const SDL_Color average = Average(image);
    std::optional<ArtPicture> picture = _sheet.Put(image.pixels.data(), image.width * 4, image.width, image.height);
    if (!picture) {
        // Too large for the sheet, or no room left on it: shown from its own texture until the next start.
        _full = _full || (width <= _sheetSize && height <= _sheetSize);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.pixels.data()),
                                                                  image.width, image.height, 32, image.width * 4,
                                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr) return {};
        picture = OwnTexture(_renderer, *surface);
        SDL_FreeSurface(surface);
        _ownPixels += static_cast<long>(width) * height;
        _full = _full || _ownPixels > kOwnPixelsBudget;
    }
    picture->average = average;
    return *picture;
}

void DrawingSheet::BeginFrame() {
    if (!_full) return;
    Forget();
    _sheet.Clear();
    ++_generation;
}

void DrawingSheet::Forget() {
    for (auto& [key, picture] : _pictures)
        if (picture.texture != nullptr && picture.texture != _sheet.texture()) SDL_DestroyTexture(picture.texture);
    _pictures.clear();
    _full = false;
    _ownPixels = 0;
}

}  // namespace frontend
