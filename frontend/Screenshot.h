#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace frontend {

// Writes what the renderer has drawn this frame (before it is presented) to a PNG file. Returns false, with
// the reason logged, when the pixels cannot be read or the file cannot be written.
bool WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace frontend
