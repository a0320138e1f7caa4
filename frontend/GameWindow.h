#pragma once

#include <string>

#include "frontend/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace frontend {

// The game's window and its renderer, with Dear ImGui set up on them. Resizable; F11 switches fullscreen.
// `wish` picks the renderer (see RendererChoice); the log tells which one draws and why.
class GameWindow {
public:
    GameWindow(const std::string& title, int width, int height, RendererWish wish = RendererWish::Accelerated);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    // The drawable size in pixels (it follows resizes).
    int width() const;
    int height() const;
    // The dots per inch of the display the window opened on, or 0 where the display does not say.
    float dpi() const { return _dpi; }
    void ToggleFullscreen();
    // Presenting waits for the display's next picture while on (the frame cap's vsync).
    void SetVsync(bool on);

private:
    SDL_Window* _window = nullptr;
    float _dpi = 0.f;
    SDL_Renderer* _renderer = nullptr;
    bool _vsync = false;
};

}  // namespace frontend
