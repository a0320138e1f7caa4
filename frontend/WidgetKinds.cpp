#include "frontend/WidgetKinds.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/RecyclingScrollView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/OnClickAction.h"

namespace frontend {
namespace {

constexpr float kFullWidth = 720.f;
constexpr float kFullHeight = 1280.f;

}  // namespace

bool IsFullCanvas(const platform::Rect& rect) {
    return rect.x <= 0.f && rect.y <= 0.f && rect.width >= kFullWidth && rect.height >= kFullHeight;
}

bool IsBackdrop(const platform::GameObject& object) {
    const auto* area = object.GetComponent<platform::RectArea>();
    return area != nullptr && IsFullCanvas(area->rect) && object.GetComponent<platform::OnClickAction>() != nullptr;
}

platform::Slider* DraggableSlider(const platform::GameObject& object) {
    auto* slider = object.GetComponent<platform::Slider>();
    return slider != nullptr && slider->interactable ? slider : nullptr;
}

platform::Rect SliderTrack(const platform::Rect& rect) {
    const float inset = std::min(rect.height, rect.width) / 2.f;
    return {rect.x + inset, rect.y, rect.width - 2.f * inset, rect.height};
}

bool IsClickable(const platform::GameObject& object) {
    return object.GetComponent<platform::Button>() != nullptr || object.GetComponent<platform::OnClickAction>() != nullptr ||
           object.GetComponent<platform::Toggle>() != nullptr || object.GetComponent<platform::TextInput>() != nullptr ||
           object.GetComponent<platform::RecyclingScrollView>() != nullptr || DraggableSlider(object) != nullptr;
}

std::optional<platform::Rect> Intersect(std::optional<platform::Rect> clip, platform::Rect rect) {
    if (!clip) return rect;
    const float left = std::max(clip->x, rect.x);
    const float top = std::max(clip->y, rect.y);
    const float right = std::min(clip->x + clip->width, rect.x + rect.width);
    const float bottom = std::min(clip->y + clip->height, rect.y + rect.height);
    return platform::Rect{left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

}  // namespace frontend
