#include "platform/art/VectorPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace platform {
namespace {

RsvgHandle* Handle(const std::shared_ptr<void>& handle) { return static_cast<RsvgHandle*>(handle.get()); }

// Cairo keeps premultiplied alpha; the renderer blends plain alpha.
uint32_t Unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    if (alpha == 255) return pixel;
    auto channel = [&](int shift) { return std::min(255u, (((pixel >> shift) & 255u) * 255u + alpha / 2) / alpha); };
    return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

}  // namespace

std::optional<VectorPicture> VectorPicture::Open(const std::filesystem::path& file, std::string* error) {
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &failure);
    if (handle == nullptr) {
        if (error != nullptr) *error = failure != nullptr ? failure->message : "cannot be read";
        if (failure != nullptr) g_error_free(failure);
        return std::nullopt;
    }
    VectorPicture picture;
    picture._handle = std::shared_ptr<void>(handle, [](void* h) { g_object_unref(h); });
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &picture._width, &picture._height) == FALSE ||
        picture._width <= 0.0 || picture._height <= 0.0) {
        if (error != nullptr) *error = "has no size of its own (give the svg a width and height)";
        return std::nullopt;
    }
    return picture;
}

RasterImage VectorPicture::Rasterise(int width, int height) const {
    width = std::max(1, width);
    height = std::max(1, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, width / _width, height / _height);
    const RsvgRectangle viewport{0.0, 0.0, _width, _height};
    const bool drawn = rsvg_handle_render_document(Handle(_handle), cr, &viewport, nullptr) == TRUE;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    RasterImage image;
    if (drawn) {
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x)
                image.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                    Unpremultiplied(row[x]);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace platform
