#include "frontend/SceneView.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"

namespace frontend {
namespace {

using platform::Vector3;

constexpr float kBobHeight = 1.2f;     // how high a walker's picture hops, world units
constexpr float kBobPerSecond = 9.f;   // hops a second, as radians of the step cycle
constexpr int kSparkles = 8;
constexpr float kRingRadius = 7.f;
constexpr float kRingAbove = 12.f;

SDL_Vertex Vertex(const Vector3& screen, SDL_Color color, float height) {
    // The camera's screen y points up; the window's points down.
    return {{screen.x, height - screen.y}, color, {0.f, 0.f}};
}

SDL_Color Shade(platform::Color c, float factor) {
    auto scale = [factor](uint8_t v) { return static_cast<uint8_t>(std::min(255.f, static_cast<float>(v) * factor)); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

}  // namespace

bool SceneView::Draw(int width, int height, const FrameObjects& objects, ImDrawList& overlay) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return false;
    camera->pixelWidth = static_cast<float>(width);
    camera->pixelHeight = static_cast<float>(height);
    DrawWorld(*camera, objects, _parkGround);
    DrawRings(camera->projection(), objects, overlay);
    _minimap.Draw(width, height, *camera, objects);
    return true;
}

// The camera sees the area as its whole screen while it draws; the renderer's viewport puts it in its place.
void SceneView::DrawView(platform::Camera& camera, SDL_Rect area, const FrameObjects& objects) {
    camera.pixelWidth = static_cast<float>(area.w);
    camera.pixelHeight = static_cast<float>(area.h);
    SDL_RenderSetViewport(_renderer, &area);
    DrawWorld(camera, objects, _viewGround);
    SDL_RenderSetViewport(_renderer, nullptr);
}

void SceneView::DrawWorld(const platform::Camera& camera, const FrameObjects& objects, GroundTexture& ground) {
    const View view = camera.projection();
    const auto& pictures = objects.pictures();
    _looks.Prune(pictures.size());
    _ground.clear();
    _standing.clear();
    // Pictures outside the window are dropped before the sort: much of a large crowd is off screen.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const platform::SpriteRenderer& picture = *pictures[i];
        if (!picture.enabled()) continue;
        if (picture.shape == platform::SpriteRenderer::Shape::Ground) {
            _ground.push_back({&picture, objects.places()[i]});
        } else if (auto placed = Place(view, picture, objects.places()[i])) {
            _standing.push_back(*placed);
        }
    }
    std::stable_sort(_ground.begin(), _ground.end(),
                     [](const Flat& a, const Flat& b) { return a.shape->sortingOrder < b.shape->sortingOrder; });
    std::stable_sort(_standing.begin(), _standing.end(),
                     [](const Standing& a, const Standing& b) { return a.depth > b.depth; });
    DrawGround(view, ground);
    DrawStandings();
    DrawSparkles(view, objects);
}

// Ground shapes go to the renderer in runs of one opacity, one call a run, through the ground's texture.
void SceneView::DrawGround(const View& view, GroundTexture& ground) {
    _vertices.clear();
    _runs.clear();
    size_t runStart = 0;
    for (const Flat& flat : _ground) {
        const bool opaque = flat.shape->color.a == 255;
        if (_runs.empty() || _runs.back().opaque != opaque) {
            if (!_runs.empty()) _runs.back().vertices = static_cast<int>(_vertices.size() - runStart);
            runStart = _vertices.size();
            _runs.push_back({0, opaque});
        }
        AddGroundShape(view, flat);
    }
    if (!_runs.empty()) _runs.back().vertices = static_cast<int>(_vertices.size() - runStart);
    ground.Show(_vertices, _runs, static_cast<int>(view.pixelWidth), static_cast<int>(view.pixelHeight));
}

void SceneView::AddGroundShape(const View& view, const Flat& flat) {
    const platform::SpriteRenderer& shape = *flat.shape;
    const Vector3 centre = flat.centre;
    const float hx = shape.size.x / 2.f;
    const float hz = shape.size.z / 2.f;
    const float top = shape.size.y;
    const float h = view.pixelHeight;
    auto at = [&](float dx, float dy, float dz) { return view.WorldToScreenPoint(centre + Vector3{dx, dy, dz}); };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, SDL_Color color) {
        for (const Vector3& p : {a, b, c, a, c, d}) _vertices.push_back(Vertex(p, color, h));
    };
    if (top > 0.f) {
        // The wall facing the camera, then the lid.
        quad(at(-hx, 0, -hz), at(hx, 0, -hz), at(hx, top, -hz), at(-hx, top, -hz), Shade(shape.color, 0.7f));
    }
    quad(at(-hx, top, -hz), at(hx, top, -hz), at(hx, top, hz), at(-hx, top, hz), Shade(shape.color, 1.f));
}

// A walking picture hops: the visitor's model or the animal carries an animator with a walking switch on.
std::optional<SceneView::Standing> SceneView::Place(const View& view, const platform::SpriteRenderer& picture,
                                                    Vector3 position) {
    const PictureLooks::Look& look = _looks.Of(picture);
    const ArtLibrary::Picture& image = *look.image;
    if (image.texture == nullptr || image.height == 0) return std::nullopt;
    Vector3 foot = position;
    if (look.walking()) {
        const double phase = platform::Time::time() * kBobPerSecond + foot.x;
        foot.y += kBobHeight * static_cast<float>(std::abs(std::sin(phase)));
    }
    const Vector3 screen = view.WorldToScreenPoint(foot);
    const float tall = picture.size.y * view.scale;
    const float wide = tall * static_cast<float>(image.width) / static_cast<float>(image.height);
    const SDL_FRect dest{screen.x - wide / 2.f, view.pixelHeight - screen.y - tall, wide, tall};
    if (dest.x > view.pixelWidth || dest.y > view.pixelHeight || dest.x + wide < 0.f || dest.y + tall < 0.f)
        return std::nullopt;
    // Depth is the picture's own place, not its hop, so a hopping visitor keeps its place in the crowd.
    return Standing{&image, dest, picture.color, view.WorldToScreenPoint(position).z};
}

void SceneView::DrawStandings() {
    for (const Standing& standing : _standing) AddQuad(standing.dest, *standing.image, standing.tint);
    FlushQuads();
}

// A picture on another texture than the run's (one that found no room on the atlas) ends the run: the
// order back to front holds across runs.
void SceneView::AddQuad(const SDL_FRect& dest, const ArtLibrary::Picture& image, platform::Color tint) {
    if (image.texture != _quadTexture) FlushQuads();
    _quadTexture = image.texture;
    const auto first = static_cast<int>(_quadVertices.size());
    const SDL_Color colour{tint.r, tint.g, tint.b, tint.a};
    const float right = dest.x + dest.w;
    const float bottom = dest.y + dest.h;
    _quadVertices.push_back({{dest.x, dest.y}, colour, {image.u0, image.v0}});
    _quadVertices.push_back({{right, dest.y}, colour, {image.u1, image.v0}});
    _quadVertices.push_back({{right, bottom}, colour, {image.u1, image.v1}});
    _quadVertices.push_back({{dest.x, bottom}, colour, {image.u0, image.v1}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) _quadIndices.push_back(first + corner);
}

void SceneView::FlushQuads() {
    if (!_quadIndices.empty())
        SDL_RenderGeometry(_renderer, _quadTexture, _quadVertices.data(), static_cast<int>(_quadVertices.size()),
                           _quadIndices.data(), static_cast<int>(_quadIndices.size()));
    _quadVertices.clear();
    _quadIndices.clear();
    _quadTexture = nullptr;
}

void SceneView::DrawSparkles(const View& view, const FrameObjects& objects) {
    for (const auto* burst : objects.bursts()) {
        if (!burst->isPlaying()) continue;
        const auto& image = _art.Find(burst->sprite);
        if (image.texture == nullptr) continue;
        const float share = burst->duration > 0.f ? burst->time() / burst->duration : 1.f;
        const Vector3 centre = view.WorldToScreenPoint(burst->transform().position());
        const float size = 8.f * view.scale * (1.f - share * 0.5f);
        const float reach = 20.f * view.scale * share;
        const auto fade = static_cast<uint8_t>(255.f * (1.f - share));
        for (int i = 0; i < kSparkles; ++i) {
            const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kSparkles;
            const SDL_FRect dest{centre.x + std::cos(angle) * reach - size / 2.f,
                                 view.pixelHeight - centre.y + std::sin(angle) * reach - size / 2.f, size, size};
            AddQuad(dest, image, {255, 255, 255, fade});
        }
    }
    FlushQuads();
}

// A lane's billing progress is a picture of the park (no place on the canvas); it fills as a ring.
void SceneView::DrawRings(const View& view, const FrameObjects& objects, ImDrawList& overlay) {
    for (const auto* picture : objects.fills()) {
        if (picture->gameObject().GetComponent<platform::RectArea>() != nullptr) continue;
        const float fill = picture->fillAmount();
        if (fill <= 0.f) continue;
        const Vector3 at = view.WorldToScreenPoint(picture->transform().position() + Vector3{0.f, kRingAbove, 0.f});
        const ImVec2 centre{at.x, view.pixelHeight - at.y};
        const float radius = kRingRadius * view.scale;
        const float start = -std::numbers::pi_v<float> / 2.f;
        overlay.AddCircleFilled(centre, radius * 1.1f, IM_COL32(20, 30, 40, 160));
        overlay.PathArcTo(centre, radius * 0.8f, start, start + 2.f * std::numbers::pi_v<float> * fill);
        overlay.PathStroke(IM_COL32(250, 210, 80, 255), 0, std::max(2.f, radius * 0.3f));
    }
}

}  // namespace frontend
