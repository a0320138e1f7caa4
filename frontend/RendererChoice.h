#pragma once

#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace frontend {

// Which of SDL's renderers draws the window. `Automatic` takes SDL's first (accelerated) renderer unless it
// runs on a software rasteriser of Mesa's (llvmpipe, softpipe, swrast: a machine without a GPU driver), where
// SDL's own software renderer draws the same pixels for a fraction of the cost. `Accelerated` is SDL's own
// order without that check. SDL_RENDER_DRIVER in the environment still decides when it is set.
enum class RendererWish { Automatic, Software, Accelerated };

struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;  // null when none could be made
    std::string why;                   // for the log: which one, and why that one
};

// The "renderer" setting: 1 software, 2 accelerated; anything else (or none) is automatic.
inline constexpr const char* kRendererSetting = "renderer";

// The wish of `--renderer` ("auto", "software", "accelerated") when given, else the stored one.
RendererWish WishedRenderer(const std::optional<std::string>& flag);
ChosenRenderer CreateRenderer(SDL_Window* window, RendererWish wish);

// Whether an OpenGL renderer string names one of Mesa's software rasterisers.
bool IsSoftwareRasteriser(const std::string& glRenderer);

}  // namespace frontend
