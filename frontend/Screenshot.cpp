#include "frontend/Screenshot.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <vector>


namespace frontend {

std::optional<std::string> WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // ABGR8888 is R, G, B, A byte by byte on little-endian machines: the order PNG wants.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) {
        return std::string("the screenshot could not be read: ") + SDL_GetError();
    }
    if (stbi_write_png(file.string().c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        std::error_code error;
        const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
        const bool folderThere = std::filesystem::is_directory(folder, error);
        return "the screenshot could not be written to " + file.string() +
               (folderThere ? "" : " (its folder does not exist)");
    }
    return std::nullopt;
}

}  // namespace frontend
