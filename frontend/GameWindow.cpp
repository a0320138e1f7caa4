#include "frontend/GameWindow.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "frontend/SdlError.h"
#include "platform/Log.h"

namespace frontend {

GameWindow::GameWindow(const std::string& title, int width, int height, RendererWish wish) {
    // Where only the software renderer runs (no GPU driver, or SDL_RENDER_DRIVER=software) it draws into the
    // window's own pixels; shown through a texture of a GL driver, as SDL would otherwise do when one is
    // present, every frame would be drawn a second time. The environment variable still decides if set.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlError("the video did not start");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) throw SdlError("the window did not open");
    // No vsync wait unless the frame cap asks for it: the game paces its own frames.
    const ChosenRenderer chosen = CreateRenderer(_window, wish);
    _renderer = chosen.renderer;
    if (_renderer == nullptr) {
        SDL_DestroyWindow(_window);
        throw SdlError("the window has no renderer");
    }
    platform::Log::Info("the window draws with " + chosen.why);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Asked once the renderer stands: the offscreen driver's display answers nothing.
    if (float diagonal = 0.f; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &diagonal, nullptr, nullptr) == 0)
        _dpi = diagonal;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing of ImGui's own is stored
    ImGui_ImplSDL2_InitForSDLRenderer(_window);
    ImGui_ImplSDLRenderer_Init(_renderer);
}

GameWindow::~GameWindow() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int GameWindow::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(_renderer, &w, nullptr);
    return w;
}

int GameWindow::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(_renderer, nullptr, &h);
    return h;
}

void GameWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::SetVsync(bool on) {
    if (on == _vsync) return;
    _vsync = on;
    // A renderer that cannot wait for the display goes on at the loop's own pace.
    SDL_RenderSetVSync(_renderer, on ? 1 : 0);
}

}  // namespace frontend
