#include "frontend/MinimapView.h"

#include <algorithm>
#include <array>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/LayoutSpace.h"
#include "screens/MainHudLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "ui/MinimapCamera.h"

namespace frontend {
namespace {

// A few pixels of a ground picture are enough to know its mean colour.
constexpr float kMapPicturePixels = 8.f;

}  // namespace

SDL_Color MinimapView::GroundColour(const platform::SpriteRenderer& shape) const {
    const platform::Color tint = shape.color;
    if (_art == nullptr || shape.sprite.empty()) return {tint.r, tint.g, tint.b, 255};
    const SDL_Color mean = _art->Find(shape.sprite, PictureSize{kMapPicturePixels, 1.f}).average;
    auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
    return {times(mean.r, tint.r), times(mean.g, tint.g), times(mean.b, tint.b), 255};
}
namespace {

constexpr float kDot = 3.f;

// Window pixels of a world point on the minimap placed at `inset`.
SDL_FPoint OnMap(const platform::Camera::Projection& camera, const SDL_Rect& inset, platform::Vector3 world) {
    const platform::Vector3 p = camera.WorldToScreenPoint(world);
    return {static_cast<float>(inset.x) + p.x, static_cast<float>(inset.y) + camera.pixelHeight - p.y};
}

}  // namespace

void MinimapView::Draw(const platform::Camera& main, const FrameObjects& objects) {
    const auto& pictures = objects.pictures();
    auto* follower = platform::Engine::Current().FindObjectOfType<MinimapCamera>();
    platform::Camera* map = follower != nullptr ? follower->gameObject().GetComponent<platform::Camera>() : nullptr;
    if (map == nullptr) return;
    // In the HUD's left column, under its buttons (the HUD's top-left part is in plain layout units).
    const float scale = platform::LayoutSpace::Current().scale;
    const platform::Rect place = MainHudLayout::kMinimap;
    const float side = place.width * scale;
    const SDL_Rect inset{static_cast<int>(place.x * scale), static_cast<int>(place.y * scale), static_cast<int>(side),
                         static_cast<int>(side)};
    map->pixelWidth = side;
    map->pixelHeight = side;
    // Worked out once: a dot for each of thousands of visitors would otherwise turn the camera's angles
    // into its axes again for every one.
    const platform::Camera::Projection onMap = map->projection();
    SDL_RenderSetClipRect(_renderer, &inset);
    SDL_SetRenderDrawColor(_renderer, 30, 50, 35, 230);
    SDL_RenderFillRect(_renderer, &inset);
    _vertices.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto* shape = pictures[i];
        if (shape->shape != platform::SpriteRenderer::Shape::Ground) continue;
        const platform::Vector3 c = objects.places()[i];
        const float hx = shape->size.x / 2.f;
        const float hz = shape->size.z / 2.f;
        const SDL_Color colour = GroundColour(*shape);
        const std::array<SDL_FPoint, 4> corners{OnMap(onMap, inset, c + platform::Vector3{-hx, 0, -hz}),
                                                 OnMap(onMap, inset, c + platform::Vector3{hx, 0, -hz}),
                                                 OnMap(onMap, inset, c + platform::Vector3{hx, 0, hz}),
                                                 OnMap(onMap, inset, c + platform::Vector3{-hx, 0, hz})};
        for (size_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _vertices.push_back({corners[corner], colour, {0.f, 0.f}});
    }
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
    _dots.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto* picture = pictures[i];
        // Visitors and animals carry an animator; signs and trees do not.
        if (picture->shape != platform::SpriteRenderer::Shape::Standing ||
            picture->gameObject().GetComponent<platform::Animator>() == nullptr)
            continue;
        const SDL_FPoint at = OnMap(onMap, inset, objects.places()[i]);
        _dots.push_back({at.x - kDot / 2.f, at.y - kDot / 2.f, kDot, kDot});
    }
    // One call for the whole crowd: a call a dot cost more than the dots.
    SDL_SetRenderDrawColor(_renderer, 255, 255, 255, 255);
    SDL_RenderFillRectsF(_renderer, _dots.data(), static_cast<int>(_dots.size()));
    // What the main camera sees, as the ground under its four corners.
    const float w = main.pixelWidth;
    const float h = main.pixelHeight;
    std::array<SDL_FPoint, 5> view{};
    const std::array<std::array<float, 2>, 4> corners{{{0.f, 0.f}, {w, 0.f}, {w, h}, {0.f, h}}};
    for (size_t i = 0; i < 4; ++i) view[i] = OnMap(onMap, inset, main.ScreenToGround(corners[i][0], corners[i][1]));
    view[4] = view[0];
    SDL_SetRenderDrawColor(_renderer, 250, 210, 80, 255);
    SDL_RenderDrawLinesF(_renderer, view.data(), static_cast<int>(view.size()));
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 250, 210, 80, 255);
    SDL_RenderDrawRect(_renderer, &inset);
}

}  // namespace frontend
