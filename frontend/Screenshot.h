#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Renderer;

namespace frontend {

// Writes what the renderer has drawn this frame (before it is presented) to a PNG file. Returns why it could
// not (the pixels cannot be read, the file cannot be written), or nothing when the picture was written.
std::optional<std::string> WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace frontend
