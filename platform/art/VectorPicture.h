#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Pixels of a rasterised picture: rows top to bottom, each pixel 0xAARRGGBB with plain (not premultiplied)
// alpha, the layout SDL calls ARGB8888.
struct RasterImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// One of our vector drawings (an SVG file of the content), read once and rasterised by librsvg at whatever
// size it is shown, so a picture is as sharp at the closest zoom as at the farthest.
class VectorPicture {
public:
    // The drawing in `file`; nothing (and the reason in `error`) when it is missing or no drawing.
    static std::optional<VectorPicture> Open(const std::filesystem::path& file, std::string* error = nullptr);

    // The drawing's own height in pixels, and its width over its height.
    float height() const { return static_cast<float>(_height); }
    float aspect() const { return _height > 0.0 ? static_cast<float>(_width / _height) : 1.f; }

    // The drawing stretched to fill `width` x `height` pixels (each at least 1); an empty image when cairo
    // cannot make one that large.
    RasterImage Rasterise(int width, int height) const;

private:
    std::shared_ptr<void> _handle;  // the RsvgHandle, released with its last copy
    double _width = 0.0;
    double _height = 0.0;
};

}  // namespace platform
