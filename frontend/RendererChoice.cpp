#include "frontend/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/storage/StoredSettings.h"

namespace frontend {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return "none";
    return info.name;
}

// What the current OpenGL context draws on, or nothing without one (SDL's GL renderers leave theirs current).
std::string GlRendererString() {
    if (SDL_GL_GetCurrentContext() == nullptr) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return text != nullptr ? reinterpret_cast<const char*>(text) : std::string();
}

ChosenRenderer Made(SDL_Renderer* renderer, const std::string& why) {
    return {renderer, "SDL's " + NameOf(renderer) + " renderer (" + why + ")"};
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::array<const char*, 4> kSoftware{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&lower](const char* name) { return lower.find(name) != std::string::npos; });
}

RendererWish WishedRenderer(const std::optional<std::string>& flag) {
    if (flag == "software") return RendererWish::Software;
    if (flag == "accelerated") return RendererWish::Accelerated;
    if (flag) return RendererWish::Automatic;
    switch (platform::StoredSettings::Current().GetInt(kRendererSetting, 0)) {
        case 1: return RendererWish::Software;
        case 2: return RendererWish::Accelerated;
        default: return RendererWish::Automatic;
    }
}

ChosenRenderer CreateRenderer(SDL_Window* window, RendererWish wish) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked != nullptr && *asked != '\0')
        return Made(SDL_CreateRenderer(window, -1, 0), std::string("SDL_RENDER_DRIVER=") + asked);
    if (wish == RendererWish::Software)
        return Made(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "the software renderer was asked for");
    SDL_Renderer* first = SDL_CreateRenderer(window, -1, 0);
    if (wish == RendererWish::Accelerated) return Made(first, "the accelerated renderer was asked for");
    const std::string gl = first != nullptr ? GlRendererString() : std::string();
    if (!IsSoftwareRasteriser(gl)) return Made(first, gl.empty() ? "SDL's first choice" : "it draws on " + gl);
    // The same pixels for a fraction of the cost; kept when the software renderer cannot be made.
    const std::string why = "the accelerated renderer would draw on " + gl + ", a software rasteriser";
    SDL_DestroyRenderer(first);
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return Made(software, why);
    return Made(SDL_CreateRenderer(window, -1, 0), "the software renderer could not be made");
}

}  // namespace frontend
