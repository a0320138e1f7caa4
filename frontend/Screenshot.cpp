#include "frontend/Screenshot.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <vector>

#include "platform/Log.h"

namespace frontend {

bool WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // ABGR8888 is R, G, B, A byte by byte on little-endian machines: the order PNG wants.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) {
        platform::Log::Error(std::string("the screenshot could not be read: ") + SDL_GetError());
        return false;
    }
    if (stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        platform::Log::Error("the screenshot could not be written to " + file.string());
        return false;
    }
    return true;
}

}  // namespace frontend
