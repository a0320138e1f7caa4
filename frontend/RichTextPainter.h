#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Rect.h"
#include "platform/widgets/TextRun.h"

struct ImDrawList;
struct ImFont;

namespace frontend {

// Draws styled runs into a rectangle: words flow onto new lines where the width ends and at line breaks (a
// word wider than the whole line is cut between its characters), each run in its own size and colour, the
// block centred both ways. A block taller than the rectangle is drawn a step smaller (see SizeStep); lines
// still beyond its height are left out, the last one shown ending in "...": a text never runs out of its box.
class RichTextPainter {
public:
    RichTextPainter(ImFont* font, float scale) : _font(font), _scale(scale) {}
    void Paint(ImDrawList& list, const std::vector<platform::TextRun>& runs, const platform::Rect& windowRect,
               int defaultSize, platform::Color defaultColor, float alpha) const;
    // The runs on one line, centred; when they are wider than the rectangle, as much as fits and "...".
    // Only the characters that are drawn are measured, so a text of any length costs what fits.
    void PaintOneLine(ImDrawList& list, const std::vector<platform::TextRun>& runs, const platform::Rect& windowRect,
                      int defaultSize, platform::Color defaultColor, float alpha) const;

    // The share of their size the runs are drawn at in `windowRect`: 1, or the largest smaller step (7/8,
    // then 3/4) at which every line stands within it; the smallest step when none does.
    float SizeStep(const std::vector<platform::TextRun>& runs, const platform::Rect& windowRect, int defaultSize) const;
    // Whether every line the runs flow into, at their SizeStep, stands within `windowRect` (nothing left out).
    bool Fits(const std::vector<platform::TextRun>& runs, const platform::Rect& windowRect, int defaultSize) const;
    // The height of all the lines the runs flow into at `width` window pixels.
    float Height(const std::vector<platform::TextRun>& runs, float width, int defaultSize) const;
    // The lines the runs flow into at `width` window pixels, as text.
    std::vector<std::string> Lines(const std::vector<platform::TextRun>& runs, float width, int defaultSize) const;

private:
    ImFont* _font;
    float _scale;
};

}  // namespace frontend
