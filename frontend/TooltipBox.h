#pragma once

#include <string>
#include <vector>

#include "platform/art/Color.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/TextRun.h"

struct ImFont;

namespace frontend {

// Where a tooltip stands and what it reads: a dark plate of a fixed width under its widget (over it when the
// window has no room below), centred on the widget and kept inside the window, its line wrapped to the plate.
// The window draws it and the layout's inventory checks it from the same numbers.
struct TooltipBox {
    static constexpr int kFontSize = 18;     // layout units
    static constexpr float kWidth = 280.f;   // layout units
    static constexpr float kPadding = 8.f;   // layout units around the text
    static constexpr float kGap = 6.f;       // layout units between the widget and the plate
    static constexpr platform::Color kPlate{16, 24, 36, 255};
    static constexpr platform::Color kInk{255, 255, 255, 255};

    platform::Rect plate;  // window pixels
    platform::Rect text;   // window pixels, inside the plate
    std::vector<platform::TextRun> runs;

    // The tooltip of a widget drawn at `widget` (window pixels) reading `line`, in the window `space` makes.
    static TooltipBox For(const platform::Rect& widget, const std::string& line, ImFont* font,
                          const platform::LayoutSpace& space);
};

}  // namespace frontend
