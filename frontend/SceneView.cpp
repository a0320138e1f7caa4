#include "frontend/SceneView.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/ArtLibrary.h"
#include "frontend/FarView.h"
#include "frontend/FrameObjects.h"
#include "frontend/ParkLabels.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"

namespace frontend {
namespace {

using platform::Vector3;

constexpr float kShadowDepth = 0.35f;  // a shadow's depth on the window against its width
constexpr float kSmallestShadow = 4.f;  // pixels wide; a smaller one is not worth its pixels
// A crowd larger than this in view casts no shadows: blending them all would cost a quarter of its frame.
constexpr size_t kMostShadows = 2000;
constexpr int kSparkles = 8;
constexpr float kSparkleSize = 8.f;  // world units
constexpr float kRingRadius = 7.f;
constexpr float kRingAbove = 12.f;

// In a window 600 high, a screen y of 450 becomes 150. The texture coordinates stay zero, as
// ground shapes carry only colour.
SDL_Vertex Vertex(const Vector3& screen, SDL_Color color, float height) {
    // The camera's screen y points up; the window's points down.
    return {{screen.x, height - screen.y}, color, {0.f, 0.f}};
}

// Scales brightness and leaves opacity alone, so a block's wall and lid fall into the same run in
// DrawGround. A channel of 255 at 0.7 becomes 178; the cap at 255 keeps a factor above 1 from
// overflowing the byte.
SDL_Color Shade(platform::Color c, float factor) {
    auto scale = [factor](uint8_t v) { return static_cast<uint8_t>(std::min(255.f, static_cast<float>(v) * factor)); };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

}  // namespace

bool SceneView::Draw(int width, int height, const FrameObjects& objects, ImDrawList& overlay) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return false;
    _art.BeginFrame();
    camera->pixelWidth = static_cast<float>(width);
    camera->pixelHeight = static_cast<float>(height);
    DrawWorld(*camera, objects, _parkGround, _parkCrowd);
    DrawRings(camera->projection(), objects, overlay);
    DrawParkLabels(*camera, objects.labels(), overlay);
    _feedback.Draw(platform::Engine::Current(), *camera, objects.pictures(), _art, overlay);
    _minimap.Draw(*camera, objects);
    return true;
}

// The camera sees the area as its whole screen while it draws; the renderer's viewport puts it in its place.
void SceneView::DrawView(platform::Camera& camera, SDL_Rect area, const FrameObjects& objects) {
    camera.pixelWidth = static_cast<float>(area.w);
    camera.pixelHeight = static_cast<float>(area.h);
    SDL_RenderSetViewport(_renderer, &area);
    DrawWorld(camera, objects, _viewGround, _viewCrowd);
    SDL_RenderSetViewport(_renderer, nullptr);
}

void SceneView::DrawWorld(const platform::Camera& camera, const FrameObjects& objects, GroundTexture& ground,
                          FarView::Crowd& crowd) {
    const View view = camera.projection();
    const auto& pictures = objects.pictures();
    _looks.Prune(pictures.size());
    _ground.clear();
    _standing.clear();
    _far = FarView::IsFar(camera, platform::LayoutSpace::Current().scale);
    _figures = crowd.Figures(_far);
    int crowdInView = 0;
    _motion.Prepare(platform::Engine::Current(), platform::Time::time(), view.right);
    // Pictures outside the window are dropped before the sort: much of a large crowd is off screen.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const platform::SpriteRenderer& picture = *pictures[i];
        if (!picture.enabled()) continue;
        if (picture.shape == platform::SpriteRenderer::Shape::Ground) {
            _ground.push_back({&picture, objects.places()[i]});
        } else if (auto placed = Place(view, picture, objects.places()[i])) {
            _standing.push_back(*placed);
            if (picture.crowd) ++crowdInView;
        }
    }
    crowd.Seen(crowdInView);
    std::stable_sort(_ground.begin(), _ground.end(),
                     [](const Flat& a, const Flat& b) { return a.shape->sortingOrder < b.shape->sortingOrder; });
    std::stable_sort(_standing.begin(), _standing.end(),
                     [](const Standing& a, const Standing& b) { return a.depth > b.depth; });
    DrawGround(view, ground);
    DrawShadows();
    DrawStandings();
    DrawSparkles(view, objects);
}

// Ground shapes go to the renderer in runs of one opacity and texture, one call a run, through the ground's
// texture.
void SceneView::DrawGround(const View& view, GroundTexture& ground) {
    _vertices.clear();
    _runs.clear();
    for (const Flat& flat : _ground) {
        if (flat.shape->sprite.empty()) {
            StartRun(flat.shape->color.a == 255, nullptr);
            AddGroundShape(view, flat);
        } else {
            AddGroundPicture(view, flat);
        }
    }
    StartRun(false, nullptr);
    if (!_runs.empty() && _runs.back().vertices == 0) _runs.pop_back();
    ground.Show(_vertices, _runs, static_cast<int>(view.pixelWidth), static_cast<int>(view.pixelHeight),
                _art.drawingsGeneration());
}

// Closes the run being gathered and opens another when the next vertices differ from it in opacity or texture.
void SceneView::StartRun(bool opaque, SDL_Texture* texture) {
    if (!_runs.empty()) {
        _runs.back().vertices = static_cast<int>(_vertices.size() - _runStart);
        if (_runs.back().opaque == opaque && _runs.back().texture == texture) return;
        if (_runs.back().vertices == 0) _runs.pop_back();
    }
    _runStart = _vertices.size();
    _runs.push_back({0, opaque, texture});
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

// A picture lying on the ground, laid in tiles lined up with the park's axes; each tile shows the picture at
// the pixels it covers (the tilt flattens it), and a tile cut by the shape's edge shows the part inside. Far
// out the shape is its picture's mean colour. A shape wholly off the view is not looked up at all.
void SceneView::AddGroundPicture(const View& view, const Flat& flat) {
    const platform::SpriteRenderer& shape = *flat.shape;
    const Vector3 centre = flat.centre;
    const float hx = shape.size.x / 2.f;
    const float hz = shape.size.z / 2.f;
    const float top = shape.size.y;
    const float h = view.pixelHeight;
    auto at = [&](float x, float z) { return view.WorldToScreenPoint({x, centre.y + top, z}); };
    const Vector3 nearLeft = at(centre.x - hx, centre.z - hz);
    const Vector3 farRight = at(centre.x + hx, centre.z + hz);
    if (std::max(nearLeft.x, farRight.x) < 0.f || std::min(nearLeft.x, farRight.x) > view.pixelWidth ||
        std::max(nearLeft.y, farRight.y) < 0.f || std::min(nearLeft.y, farRight.y) > h)
        return;
    const float tileX = shape.tile > 0.f ? shape.tile : shape.size.x;
    const float tileZ = shape.tile > 0.f ? shape.tile : shape.size.z;
    const float deep = tileZ * view.scale;
    const float shown = std::abs(at(centre.x, centre.z + tileZ).y - at(centre.x, centre.z).y);
    const auto& image = *_looks.Of(shape, PictureSize{deep, deep > 0.f ? shown / deep : 1.f}).image;
    if (image.texture == nullptr) return;
    const SDL_Color tint{shape.color.r, shape.color.g, shape.color.b, shape.color.a};
    if (_far) {
        StartRun(image.average.a == 255 && tint.a == 255, nullptr);
        const SDL_Color plain{static_cast<Uint8>(image.average.r * tint.r / 255),
                              static_cast<Uint8>(image.average.g * tint.g / 255),
                              static_cast<Uint8>(image.average.b * tint.b / 255), image.average.a};
        for (const Vector3& p : {at(centre.x - hx, centre.z - hz), at(centre.x + hx, centre.z - hz),
                                 at(centre.x + hx, centre.z + hz), at(centre.x - hx, centre.z - hz),
                                 at(centre.x + hx, centre.z + hz), at(centre.x - hx, centre.z + hz)})
            _vertices.push_back(Vertex(p, plain, h));
        return;
    }
    StartRun(false, image.texture);
    const float x0 = centre.x - hx, x1 = centre.x + hx, z0 = centre.z - hz, z1 = centre.z + hz;
    const float firstX = shape.tile > 0.f ? std::floor(x0 / tileX) * tileX : x0;
    const float firstZ = shape.tile > 0.f ? std::floor(z0 / tileZ) * tileZ : z0;
    for (float tz = firstZ; tz < z1; tz += tileZ) {
        for (float tx = firstX; tx < x1; tx += tileX) {
            const float left = std::max(tx, x0), right = std::min(tx + tileX, x1);
            const float near = std::max(tz, z0), far = std::min(tz + tileZ, z1);
            // The picture's top row is the tile's far edge.
            auto corner = [&](float x, float z) {
                SDL_Vertex vertex = Vertex(at(x, z), tint, h);
                vertex.tex_coord = {image.u0 + (image.u1 - image.u0) * (x - tx) / tileX,
                                    image.v0 + (image.v1 - image.v0) * (tz + tileZ - z) / tileZ};
                return vertex;
            };
            const SDL_Vertex a = corner(left, near), b = corner(right, near), c = corner(right, far),
                             d = corner(left, far);
            for (const SDL_Vertex& v : {a, b, c, a, c, d}) _vertices.push_back(v);
        }
    }
}

std::optional<SceneView::Standing> SceneView::Place(const View& view, const platform::SpriteRenderer& picture,
                                                    Vector3 position) {
    const bool figure = _figures && picture.crowd;
    const float tall = (figure ? FarView::kFigureHeight : picture.size.y) * view.scale;
    const PictureLooks::Look& look = _looks.Of(picture, figure ? PictureSize{} : PictureSize{tall, 1.f});
    const ParkMotion::Drawn drawn = _motion.Pose(picture, position, look);
    const auto& image = figure            ? FarView::Figure(_art, tall)
                        : drawn.instead    ? _art.Find({drawn.instead, picture.sprite.bundle}, PictureSize{tall, 1.f})
                                           : *look.image;
    if (image.texture == nullptr || image.height == 0) return std::nullopt;
    Vector3 foot = drawn.foot;
    foot.y += drawn.pose.lift;
    const Vector3 screen = view.WorldToScreenPoint(foot);
    const float wide = tall * static_cast<float>(image.width) / static_cast<float>(image.height);
    // The sway moves the whole picture from side to side: an upright picture stays a plain rectangle, the
    // software renderer's fast copy.
    const float sway = drawn.pose.lean * tall;
    const SDL_FRect dest{screen.x - wide / 2.f + sway, view.pixelHeight - screen.y - tall, wide, tall};
    if (dest.x > view.pixelWidth || dest.y > view.pixelHeight || dest.x + wide < 0.f || dest.y + tall < 0.f)
        return std::nullopt;
    // Far out, or in a thick crowd, visitors are figures in their coats, too small for shadows.
    if (drawn.shadow > 0.f && !_far && !figure) AddShadow(view, drawn.foot, drawn.shadow);
    // Depth is the picture's place on the ground, not its hop, so a hopping visitor keeps its place in the crowd.
    return Standing{&image, dest, figure ? FarView::Coat(picture) : picture.color,
                    view.WorldToScreenPoint(drawn.foot).z, drawn.pose.mirrored};
}

// Shadows lie on the ground under every standing picture, so they all go first, in one call, or none at all.
void SceneView::AddShadow(const View& view, Vector3 foot, float width) {
    const float wide = width * view.scale;
    if (wide < kSmallestShadow) return;
    foot.y = 0.f;
    const Vector3 at = view.WorldToScreenPoint(foot);
    const float deep = wide * kShadowDepth;
    const float left = at.x - wide / 2.f;
    const float top = view.pixelHeight - at.y - deep / 2.f;
    const auto first = static_cast<int>(_shadowVertices.size());
    const SDL_Color white{255, 255, 255, 255};
    _shadowVertices.push_back({{left, top}, white, {0.f, 0.f}});
    _shadowVertices.push_back({{left + wide, top}, white, {1.f, 0.f}});
    _shadowVertices.push_back({{left + wide, top + deep}, white, {1.f, 1.f}});
    _shadowVertices.push_back({{left, top + deep}, white, {0.f, 1.f}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) _shadowIndices.push_back(first + corner);
}

void SceneView::DrawShadows() {
    SDL_Texture* texture = _shadowTexture.texture();
    if (texture != nullptr && !_shadowIndices.empty() && _shadowIndices.size() <= 6 * kMostShadows)
        SDL_RenderGeometry(_renderer, texture, _shadowVertices.data(), static_cast<int>(_shadowVertices.size()),
                           _shadowIndices.data(), static_cast<int>(_shadowIndices.size()));
    _shadowVertices.clear();
    _shadowIndices.clear();
}

void SceneView::DrawStandings() {
    for (const Standing& standing : _standing)
        AddQuad(standing.dest, *standing.image, standing.tint, standing.mirrored);
    FlushQuads();
}

// A picture on another texture than the run's (one that found no room on the atlas) ends the run: the
// order back to front holds across runs.
// A mirrored picture reads its picture right to left.
void SceneView::AddQuad(const SDL_FRect& dest, const ArtLibrary::Picture& image, platform::Color tint,
                        bool mirrored) {
    if (image.texture != _quadTexture) FlushQuads();
    _quadTexture = image.texture;
    const auto first = static_cast<int>(_quadVertices.size());
    const SDL_Color colour{tint.r, tint.g, tint.b, tint.a};
    const float right = dest.x + dest.w;
    const float bottom = dest.y + dest.h;
    const float u0 = mirrored ? image.u1 : image.u0;
    const float u1 = mirrored ? image.u0 : image.u1;
    _quadVertices.push_back({{dest.x, dest.y}, colour, {u0, image.v0}});
    _quadVertices.push_back({{right, dest.y}, colour, {u1, image.v0}});
    _quadVertices.push_back({{right, bottom}, colour, {u1, image.v1}});
    _quadVertices.push_back({{dest.x, bottom}, colour, {u0, image.v1}});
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
        // Drawn at its largest size, where it sets off, and shrunk from there.
        const float largest = kSparkleSize * view.scale;
        const auto& image = _art.Find(burst->sprite, PictureSize{largest, 1.f});
        if (image.texture == nullptr) continue;
        const float share = burst->duration > 0.f ? burst->time() / burst->duration : 1.f;
        const Vector3 centre = view.WorldToScreenPoint(burst->transform().position());
        const float size = largest * (1.f - share * 0.5f);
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
