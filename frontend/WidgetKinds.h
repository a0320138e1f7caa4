#pragma once

#include <optional>

#include "platform/widgets/Rect.h"

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

// What the window makes of a widget, the same for drawing, pressing and the layout's inventory.
namespace frontend {

// A screen's or a backdrop's rectangle that stands for the whole window (ScreenParts::kFullScreen).
bool IsFullCanvas(const platform::Rect& rect);
// A dialog's dimmed backdrop: a full-window child that takes taps.
bool IsBackdrop(const platform::GameObject& object);
platform::Slider* DraggableSlider(const platform::GameObject& object);
// The line a draggable slider's value runs along within its rectangle: short of each end by half the
// rectangle's height, so the knob at either end stays inside the rectangle and sits under the pointer.
platform::Rect SliderTrack(const platform::Rect& rect);
// A widget a press goes to: a button, a click area, a toggle, a text field, a scroll view, a live slider.
bool IsClickable(const platform::GameObject& object);
// The part of `rect` within `clip` (all of it without one).
std::optional<platform::Rect> Intersect(std::optional<platform::Rect> clip, platform::Rect rect);

}  // namespace frontend
