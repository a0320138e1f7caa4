#pragma once

#include <string>

#include "platform/widgets/Placement.h"

struct ImDrawList;
struct ImFont;

namespace platform {
class Button;
class CutOutMask;
class Picture;
class RectArea;
class Slider;
class Text;
class TextInput;
class Toggle;
}  // namespace platform

namespace frontend {

class ArtLibrary;
class RectFills;
struct TooltipBox;

// How each kind of widget looks, painted on an ImGui draw list at canvas places mapped to the window.
struct WidgetPaint {
    ImDrawList& list;
    ArtLibrary& art;
    ImFont* font;
    const platform::Placement& mapping;  // where the widgets' region lands in the window
    RectFills& fills;

    void Cover(float windowWidth, float windowHeight, float progress);
    void Backdrop(float windowWidth, float windowHeight, float alpha);
    void Panel(const platform::Rect& rect, float alpha);
    void ButtonFace(const platform::RectArea& area, const platform::Button& button, float alpha);
    void PictureWidget(const platform::RectArea& area, const platform::Picture& picture, float alpha);
    void Bar(const platform::Rect& rect, const platform::Slider& slider, float alpha);
    void Check(const platform::Rect& rect, const platform::Toggle& toggle, float alpha);
    // `composing` is the input method's unfinished text, drawn after the field's text in another colour.
    void Field(const platform::Rect& rect, const platform::TextInput& input, bool focused,
               const std::string& composing, float alpha);
    void Label(const platform::Rect& rect, const platform::Text& text, float alpha);
    // The cover over the whole window but its hole, and a bright frame around the hole.
    void Mask(const platform::CutOutMask& mask, float windowWidth, float windowHeight, float alpha);
    void Scrollbar(const platform::Rect& track, const platform::Rect& thumb, float alpha);
    // The bright frame of the widget under the pointer: a press here works it.
    void Lit(const platform::Rect& rect, float alpha);
    // A tooltip's plate and line, already placed in window pixels; `scale` is the layout's pixels a unit.
    void Tooltip(const TooltipBox& box, float scale);

private:
    void Border(const platform::Rect& r, float radius, float thickness, unsigned colour);
};

}  // namespace frontend
