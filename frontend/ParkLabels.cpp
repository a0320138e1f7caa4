#include "frontend/ParkLabels.h"

#include <imgui.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParkLabel.h"

namespace frontend {
namespace {

constexpr float kSmallestPixels = 7.f;

}  // namespace

void DrawParkLabels(const platform::Camera& camera, const std::vector<const platform::ParkLabel*>& labels,
                    ImDrawList& overlay) {
    if (labels.empty() || ImGui::GetCurrentContext() == nullptr) return;
    ImFont* font = ImGui::GetFont();
    if (font == nullptr) return;
    for (const platform::ParkLabel* label : labels) {
        if (!label->enabled() || label->text.empty()) continue;
        const float pixels = label->height * camera.PixelsPerUnit();
        if (pixels < kSmallestPixels) continue;
        const platform::Vector3 at = camera.WorldToScreenPoint(label->transform().position());
        const ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.f, label->text.c_str());
        const ImVec2 corner{at.x - size.x / 2.f, camera.pixelHeight - at.y - size.y / 2.f};
        if (corner.x > camera.pixelWidth || corner.y > camera.pixelHeight || corner.x + size.x < 0.f ||
            corner.y + size.y < 0.f)
            continue;
        const platform::Color c = label->color;
        overlay.AddText(font, pixels, corner, IM_COL32(c.r, c.g, c.b, c.a), label->text.c_str());
    }
}

}  // namespace frontend
