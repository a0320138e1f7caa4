#include "frontend/WidgetPaint.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frontend/ArtLibrary.h"
#include "frontend/RectFills.h"
#include "frontend/RichTextPainter.h"
#include "frontend/TooltipBox.h"
#include "frontend/WidgetColours.h"
#include "frontend/WidgetKinds.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CutOutMask.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"

namespace frontend {
namespace {

// The widget's alpha scales the colour's own: 140 at an alpha of 0.5 gives 70. Nothing is clamped
// here, so alpha has to lie between 0 and 1 for the product to fit its byte.
ImU32 Faded(int r, int g, int b, int a, float alpha) {
    return IM_COL32(r, g, b, static_cast<int>(static_cast<float>(a) * alpha));
}

ImU32 Faded(platform::Color c, float alpha) { return Faded(c.r, c.g, c.b, c.a, alpha); }

ImVec2 TopLeft(const platform::Rect& r) { return {r.x, r.y}; }
ImVec2 BottomRight(const platform::Rect& r) { return {r.x + r.width, r.y + r.height}; }

// The largest rectangle of the picture's proportions that fits `box`, centred in it.
platform::Rect Fit(const platform::Rect& box, int width, int height) {
    // A picture without a size has no proportions to keep and would divide by zero below, so it
    // takes the whole box.
    if (width <= 0 || height <= 0) return box;
    // The smaller ratio wins, so neither side leaves the box: a 200 by 100 picture in a 300 by 300
    // box is scaled by 1.5 to 300 by 150 and sits 75 below the top edge.
    const float scale = std::min(box.width / static_cast<float>(width), box.height / static_cast<float>(height));
    const float w = static_cast<float>(width) * scale;
    const float h = static_cast<float>(height) * scale;
    return {box.x + (box.width - w) / 2.f, box.y + (box.height - h) / 2.f, w, h};
}

ImVec2 Turned(ImVec2 p, ImVec2 centre, float degrees) {
    // Counter-clockwise on screen, whose y axis points down.
    const float radians = -degrees * std::numbers::pi_v<float> / 180.f;
    // At 90 degrees c is 0 and s is -1, so a point 10 to the right of the centre lands 10 above
    // it.
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const ImVec2 d{p.x - centre.x, p.y - centre.y};
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

}  // namespace

void WidgetPaint::Cover(float windowWidth, float windowHeight, float progress) {
    fills.Fill(list, {0.f, 0.f}, {windowWidth, windowHeight}, IM_COL32(54, 120, 70, 255));
    const platform::Rect logo = mapping.ToWindow({210.f, 260.f, 300.f, 300.f});
    const auto& elephant = art.Find("animal", "elephant");
    if (elephant.texture != nullptr) {
        const platform::Rect at = Fit(logo, elephant.width, elephant.height);
        list.AddImage(elephant.texture, TopLeft(at), BottomRight(at), {elephant.u0, elephant.v0},
                      {elephant.u1, elephant.v1});
    }
    const platform::Rect title = mapping.ToWindow({0.f, 580.f, 720.f, 120.f});
    RichTextPainter(font, mapping.scale).Paint(list, {{"Tuskara", 96, std::nullopt}}, title, 96,
                                               platform::Color::White(), 1.f);
    const platform::Rect bar = mapping.ToWindow({110.f, 1120.f, 500.f, 36.f});
    fills.RoundedFill(list, TopLeft(bar), BottomRight(bar), bar.height / 2.f, IM_COL32(20, 50, 30, 255));
    const float filled = bar.width * std::clamp(progress, 0.f, 1.f);
    if (filled > 0.f)
        fills.RoundedFill(list, TopLeft(bar), {bar.x + filled, bar.y + bar.height}, bar.height / 2.f,
                          IM_COL32(250, 210, 80, 255));
}

void WidgetPaint::Backdrop(float windowWidth, float windowHeight, float alpha) {
    fills.Fill(list, {0.f, 0.f}, {windowWidth, windowHeight}, Faded(0, 0, 0, 140, alpha));
}

void WidgetPaint::Panel(const platform::Rect& rect, float alpha) {
    const platform::Rect r = mapping.ToWindow(rect);
    fills.RoundedFill(list, TopLeft(r), BottomRight(r), 18.f * mapping.scale, Faded(WidgetColours::kPanel, alpha));
    Border(r, 18.f * mapping.scale, 3.f * mapping.scale, Faded(WidgetColours::kPanelBorder, alpha));
}

void WidgetPaint::ButtonFace(const platform::RectArea& area, const platform::Button& button, float alpha) {
    const platform::Rect r = mapping.ToWindow(area.rect);
    const ImU32 face = button.interactable && !button.dimmed ? Faded(WidgetColours::kButtonFace, alpha)
                                                          : Faded(WidgetColours::kButtonDimmed, alpha);
    fills.RoundedFill(list, TopLeft(r), BottomRight(r), 14.f * mapping.scale, face);
}

void WidgetPaint::PictureWidget(const platform::RectArea& area, const platform::Picture& picture, float alpha) {
    const platform::Rect box = mapping.ToWindow(area.rect);
    const auto& c = picture.color;
    const ImU32 tint = Faded(c.r, c.g, c.b, c.a, alpha);
    // Both kinds of picture below are cut off at this share of their width, measured from the left
    // edge.
    const float fill = picture.fillAmount();
    if (picture.sprite.empty()) {
        // A plain picture is a coloured plate (gauges, the spinner); its fill runs from the left.
        const ImVec2 centre{box.x + box.width / 2.f, box.y + box.height / 2.f};
        const float right = box.x + box.width * fill;
        // A fill is given by two corners and cannot be turned, so only an upright plate goes
        // through it; a turned one is drawn as four separate corners.
        if (area.rotation == 0.f) {
            fills.Fill(list, {box.x, box.y}, {right, box.y + box.height}, tint);
            return;
        }
        // The corners turn about the centre of the whole box, not of the filled part, so a turned
        // gauge does not wander as its fill changes.
        list.AddQuadFilled(Turned({box.x, box.y}, centre, area.rotation), Turned({right, box.y}, centre, area.rotation),
                           Turned({right, box.y + box.height}, centre, area.rotation),
                           Turned({box.x, box.y + box.height}, centre, area.rotation), tint);
        return;
    }
    const auto& image = art.Find(picture.sprite);
    // A named picture that has no texture draws nothing; it does not fall back to the coloured
    // plate.
    if (image.texture == nullptr) return;
    const platform::Rect r = Fit(box, image.width, image.height);
    const ImVec2 centre{r.x + r.width / 2.f, r.y + r.height / 2.f};
    const float right = r.x + r.width * fill;
    // The texture is cut by the same share as the width, so a part-filled picture is cropped and
    // not squeezed: with u0 at 0.2, u1 at 0.6 and a fill of 0.5, u is 0.4.
    const float u = image.u0 + (image.u1 - image.u0) * fill;  // the filled share of the picture's place
    list.AddImageQuad(image.texture, Turned({r.x, r.y}, centre, area.rotation),
                      Turned({right, r.y}, centre, area.rotation),
                      Turned({right, r.y + r.height}, centre, area.rotation),
                      Turned({r.x, r.y + r.height}, centre, area.rotation), {image.u0, image.v0}, {u, image.v0},
                      {u, image.v1}, {image.u0, image.v1}, tint);
}

void WidgetPaint::Bar(const platform::Rect& rect, const platform::Slider& slider, float alpha) {
    const float fraction = std::clamp(slider.normalizedValue(), 0.f, 1.f);
    if (!slider.interactable) {
        const platform::Rect r = mapping.ToWindow(rect);
        fills.RoundedFill(list, TopLeft(r), BottomRight(r), r.height / 2.f, Faded(20, 30, 40, 220, alpha));
        const float filled = r.width * fraction;
        if (filled > 0.f)
            fills.RoundedFill(list, TopLeft(r), {r.x + filled, r.y + r.height}, r.height / 2.f,
                              Faded(250, 210, 80, 255, alpha));
        return;
    }
    // A slider the player drags: a slim groove filled up to a round knob that stands at the value.
    const platform::Rect track = mapping.ToWindow(SliderTrack(rect));
    const float middle = track.y + track.height / 2.f;
    const float groove = track.height / 6.f;
    const float knobX = track.x + track.width * fraction;
    fills.RoundedFill(list, {track.x, middle - groove}, {track.x + track.width, middle + groove}, groove,
                      Faded(20, 30, 40, 220, alpha));
    fills.RoundedFill(list, {track.x, middle - groove}, {knobX, middle + groove}, groove,
                      Faded(WidgetColours::kButtonFace, alpha));
    const float knob = track.height / 2.f;
    fills.RoundedFill(list, {knobX - knob, middle - knob}, {knobX + knob, middle + knob}, knob,
                      Faded(WidgetColours::kButtonFace, alpha));
    Border({knobX - knob, middle - knob, 2.f * knob, 2.f * knob}, knob, 2.f * mapping.scale,
           Faded(platform::Color::White(), alpha));
}

void WidgetPaint::Check(const platform::Rect& rect, const platform::Toggle& toggle, float alpha) {
    const platform::Rect r = mapping.ToWindow(rect);
    const bool on = toggle.isOn().Value();
    fills.RoundedFill(list, TopLeft(r), BottomRight(r), 10.f * mapping.scale,
                      on ? Faded(WidgetColours::kToggleOn, alpha) : Faded(WidgetColours::kToggleOff, alpha));
}

void WidgetPaint::Field(const platform::Rect& rect, const platform::TextInput& input, bool focused,
                        const std::string& composing, float alpha) {
    const platform::Rect r = mapping.ToWindow(rect);
    fills.RoundedFill(list, TopLeft(r), BottomRight(r), 8.f * mapping.scale, Faded(WidgetColours::kField, alpha));
    if (focused) Border(r, 8.f * mapping.scale, 3.f, Faded(WidgetColours::kButtonFace, alpha));
    std::vector<platform::TextRun> shown{{input.Shown(input.text()), std::nullopt, std::nullopt}};
    if (!composing.empty()) shown.push_back({input.Shown(composing), std::nullopt, platform::Color{40, 90, 200, 255}});
    if (focused) shown.push_back({"|", std::nullopt, std::nullopt});
    RichTextPainter(font, mapping.scale).Paint(list, shown, r, 32, WidgetColours::kFieldInk, alpha);
}

void WidgetPaint::Label(const platform::Rect& rect, const platform::Text& text, float alpha) {
    const RichTextPainter painter(font, mapping.scale);
    // One line or several is the only difference between the two paths; runs, size and colour are
    // the same.
    if (text.ellipsis) {
        painter.PaintOneLine(list, text.Runs(), mapping.ToWindow(rect), text.fontSize, text.color, alpha);
        return;
    }
    painter.Paint(list, text.Runs(), mapping.ToWindow(rect), text.fontSize, text.color, alpha);
}

void WidgetPaint::Mask(const platform::CutOutMask& mask, float windowWidth, float windowHeight, float alpha) {
    const auto& c = mask.color;
    const ImU32 cover = Faded(c.r, c.g, c.b, c.a, alpha);
    // No hole means the whole window is covered, with no bright frame.
    if (!mask.hole()) {
        fills.Fill(list, {0.f, 0.f}, {windowWidth, windowHeight}, cover);
        return;
    }
    // Four rectangles leave the hole open: full-width strips above and below it, and two pieces
    // beside it. They meet without overlapping, since a see-through cover would be darker where
    // two lay on each other. In a 720 by 1280 window with a 300 by 400 hole at (100, 200), the
    // strips span y 0 to 200 and 600 to 1280, and the side pieces span x 0 to 100 and 400 to 720.
    const platform::Rect h = mapping.ToWindow(*mask.hole());
    const float right = h.x + h.width;
    const float bottom = h.y + h.height;
    fills.Fill(list, {0.f, 0.f}, {windowWidth, h.y}, cover);
    fills.Fill(list, {0.f, bottom}, {windowWidth, windowHeight}, cover);
    fills.Fill(list, {0.f, h.y}, {h.x, bottom}, cover);
    fills.Fill(list, {right, h.y}, {windowWidth, bottom}, cover);
    Border(h, 10.f * mapping.scale, 4.f * mapping.scale, Faded(250, 210, 80, 255, alpha));
}

// A frame drawn along the edge of `r`, half inside and half outside it.
void WidgetPaint::Border(const platform::Rect& r, float radius, float thickness, ImU32 colour) {
    // The corner radius grows by as much as the sides move out, so the frame's curve keeps the
    // same centre as the corner of `r`: radius 18 and thickness 3 give 19.5.
    const float half = thickness / 2.f;
    fills.RoundedBorder(list, {r.x - half, r.y - half}, {r.x + r.width + half, r.y + r.height + half}, radius + half,
                        thickness, colour);
}

void WidgetPaint::Lit(const platform::Rect& rect, float alpha) {
    Border(mapping.ToWindow(rect), 14.f * mapping.scale, 3.f * mapping.scale, Faded(WidgetColours::kLit, alpha));
}

void WidgetPaint::Tooltip(const TooltipBox& box, float scale) {
    const platform::Rect& p = box.plate;
    fills.RoundedFill(list, TopLeft(p), BottomRight(p), 8.f * scale, Faded(TooltipBox::kPlate, 1.f));
    Border(p, 8.f * scale, 2.f * scale, Faded(WidgetColours::kPanelBorder, 1.f));
    RichTextPainter(font, scale).Paint(list, box.runs, box.text, TooltipBox::kFontSize, TooltipBox::kInk, 1.f);
}

void WidgetPaint::Scrollbar(const platform::Rect& track, const platform::Rect& thumb, float alpha) {
    const platform::Rect t = mapping.ToWindow(track);
    const platform::Rect h = mapping.ToWindow(thumb);
    // The track goes first so that the thumb lies on it. Half the width as radius gives both
    // strips round ends.
    fills.RoundedFill(list, TopLeft(t), BottomRight(t), t.width / 2.f, Faded(20, 30, 40, 160, alpha));
    fills.RoundedFill(list, TopLeft(h), BottomRight(h), h.width / 2.f, Faded(250, 210, 80, 230, alpha));
}

}  // namespace frontend
