#include "frontend/FarView.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "frontend/ArtLibrary.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace frontend::FarView {
namespace {

constexpr const char* kFigureBundle = "item";
constexpr const char* kFigure = "figure";
constexpr std::array<platform::Color, 8> kCoats{{{232, 84, 72, 255},
                                           {64, 132, 224, 255},
                                           {250, 200, 60, 255},
                                           {150, 90, 200, 255},
                                           {240, 140, 50, 255},
                                           {60, 180, 170, 255},
                                           {236, 110, 170, 255},
                                           {245, 245, 240, 255}}};

}  // namespace

bool IsFar(const platform::Camera& camera, float uiScale) {
    return camera.PixelsPerUnit() < kPixelsPerUnit * std::max(1.f, uiScale);
}

const ArtPicture& Figure(ArtLibrary& art, float pixelsTall) {
    return art.Find(kFigureBundle, kFigure, PictureSize{pixelsTall, 1.f});
}

platform::Color Coat(const platform::SpriteRenderer& picture) {
    // The model's own object lives as long as the visitor does; its address picks the coat.
    const auto seed = std::hash<const void*>{}(&picture.gameObject());
    return kCoats[(seed >> 4) % kCoats.size()];
}

}  // namespace frontend::FarView
