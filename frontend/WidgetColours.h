#pragma once

#include "platform/art/Color.h"

namespace frontend {

// The fills the painter draws widgets with, where a label's backing comes from. A button's face is a burnt
// orange that white labels stand on at better than 4.5:1 (a brighter orange gave about 2:1); a button that
// cannot be pressed now is a dark grey, on which white still reads.
namespace WidgetColours {

inline constexpr platform::Color kButtonFace{176, 84, 0, 255};
inline constexpr platform::Color kButtonDimmed{96, 96, 96, 255};
inline constexpr platform::Color kPanel{32, 44, 66, 255};
inline constexpr platform::Color kPanelBorder{250, 210, 80, 255};
inline constexpr platform::Color kField{250, 250, 245, 255};
// A choice's toggle, chosen and not: both dark enough for its white label (the chosen one a button's face).
inline constexpr platform::Color kToggleOn = kButtonFace;
inline constexpr platform::Color kToggleOff{60, 72, 96, 255};
inline constexpr platform::Color kFieldInk{30, 30, 30, 255};
// The frame of the widget under the pointer.
inline constexpr platform::Color kLit{255, 240, 190, 255};

}  // namespace WidgetColours
}  // namespace frontend
