#include "frontend/FrameRenderer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "frontend/AroundView.h"
#include "frontend/GameFont.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneView.h"
#include "frontend/ScreenView.h"
#include "frontend/WindowScreenshotCapture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "services/UiScale.h"

namespace frontend {

bool FrameRenderer::Draw() {
    SDL_Renderer* renderer = _window.renderer();
    SDL_SetRenderDrawColor(renderer, 40, 70, 45, 255);
    SDL_RenderClear(renderer);
    // Characters last frame's texts lacked (a name just typed) join the font; the texture follows.
    if (TopUpGlyphs()) ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    _objects.Gather(platform::Engine::Current());
    _screens.SetWindowSize(_window.width(), _window.height(),
                           UiScale::ForWindow(_window.width(), _window.height(), _window.dpi()));
    _screens.TrackScreens(_objects);
    if (auto* capture = dynamic_cast<WindowScreenshotCapture*>(&platform::ScreenshotCapture::Current()))
        capture->DrawPending(renderer, _scene, _objects, _window.width(), _window.height());
    bool park = _scene.Draw(_window.width(), _window.height(), _objects, *ImGui::GetBackgroundDrawList());
    if (platform::Camera* view = park ? nullptr : AroundViewCamera(_objects)) {
        _scene.DrawView(*view, {0, 0, _window.width(), _window.height()}, _objects);
        park = true;
    }
    _screens.Draw(*ImGui::GetForegroundDrawList(), _objects);
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    return park;
}

}  // namespace frontend
