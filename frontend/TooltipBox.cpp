#include "frontend/TooltipBox.h"

#include <algorithm>

#include "frontend/RichTextPainter.h"

namespace frontend {

TooltipBox TooltipBox::For(const platform::Rect& widget, const std::string& line, ImFont* font,
                           const platform::LayoutSpace& space) {
    TooltipBox box;
    box.runs = {{line, std::nullopt, std::nullopt}};
    const float s = space.scale;
    const float windowWidth = space.width * s;
    const float windowHeight = space.height * s;
    const float width = std::min(kWidth * s, windowWidth);
    const float inner = width - 2.f * kPadding * s;
    const float textHeight = RichTextPainter(font, s).Height(box.runs, inner, kFontSize);
    const float height = textHeight + 2.f * kPadding * s;
    const float x = std::clamp(widget.x + (widget.width - width) / 2.f, 0.f, windowWidth - width);
    float y = widget.y + widget.height + kGap * s;
    if (y + height > windowHeight) y = widget.y - kGap * s - height;
    y = std::clamp(y, 0.f, std::max(0.f, windowHeight - height));
    box.plate = {x, y, width, height};
    box.text = {x + kPadding * s, y + kPadding * s, inner, textHeight};
    return box;
}

}  // namespace frontend
