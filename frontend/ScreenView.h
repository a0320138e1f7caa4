#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/ArtLibrary.h"
#include "frontend/RectFills.h"
#include "frontend/ScrollDrag.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Placement.h"

struct ImDrawList;
struct ImFont;

namespace platform {
class GameObject;
class RecyclingScrollView;
class TextInput;
class UIElement;
}  // namespace platform

namespace frontend {

class FrameObjects;

// Draws the widgets of every screen on display through Dear ImGui, the screen opened last on top, and hands
// presses to the widget under the pointer.
class ScreenView {
public:
    ScreenView(ArtLibrary& art, ImFont* font) : _art(art), _font(font), _fills(art.renderer()) {}

    // The window's size and the UI scale chosen for it; the layout space they make is the current one.
    void SetWindowSize(int width, int height, float uiScale);
    // The same with the layout space given as it is (a test of input in a window of any shape).
    void SetWindow(int width, int height, const platform::LayoutSpace& space);
    // Where `object`'s rectangle lands in the window.
    platform::Placement PlacementOf(const platform::GameObject& object) const;
    int windowWidth() const { return _windowWidth; }
    int windowHeight() const { return _windowHeight; }

    // Call once a frame with the frame's screens, before drawing or pressing, so screens opened this frame take
    // their place on top.
    void TrackScreens(const FrameObjects& objects);
    void Draw(ImDrawList& list, const FrameObjects& objects);

    // A press at window pixels (y down). Returns whether a widget took it; if not, the park may.
    bool PointerDown(float x, float y);
    // The pointer moved while pressed: a press on a scroll view drags its content (or its bar), a pressed
    // slider takes the value under it.
    void PointerMove(float x, float y);
    // The release of the press; `click` is false when the pointer travelled (a drag, not a tap).
    void PointerUp(float x, float y, bool click);
    // Where the pointer rests (window pixels, y down), pressed or not; it left the window.
    void Hover(float x, float y) { _pointer = {x, y}; }
    void PointerLeft() { _pointer.reset(); }
    // The widget a press at the resting pointer would reach, drawn lit; none when the pointer is away.
    platform::GameObject* Hovered() const;
    // The tooltip under the resting pointer: its widget, its line in the current language and the widget's
    // place in window pixels (y down).
    struct PointedTooltip {
        const platform::GameObject* widget;
        std::string line;
        platform::Rect box;
    };
    std::optional<PointedTooltip> TooltipNow() const;
    // The wheel over a shown scroll view scrolls it. Over anything else a screen draws it does nothing, as a
    // press there would not reach the park either. Returns whether a screen took it.
    bool Wheel(float x, float y, float notches);
    static constexpr float kWheelStep = 120.f;  // canvas units one notch scrolls
    // The text field being typed into, or none.
    platform::TextInput* focusedInput() const;
    // Its place in window pixels (y down); empty when none is focused.
    platform::Rect FocusedInputWindowRect() const;
    void EndEditing();
    // What the input method is composing for the focused field (a Korean syllable in the making), drawn after
    // its text until it is committed.
    void SetComposition(std::string text) { _composition = std::move(text); }
    const std::string& composition() const { return _composition; }
    // No screen takes a press at this window point (y down), so it reaches the park.
    bool ParkHearsPress(float x, float y) const;
    // The registered screens on display by sorting order, then the one opened last at the end.
    std::vector<platform::UIElement*> InDrawOrder() const;

private:
    struct Hit {
        platform::GameObject* widget = nullptr;
        platform::UIElement* screen = nullptr;
        bool covered = false;  // a cover or a drawn part of the screen took the press: nothing beneath hears it
    };
    Hit WidgetAt(float x, float y) const;
    void DragSlider(float x);
    void DrawScreen(ImDrawList& list, platform::UIElement& screen);
    void DrawObject(ImDrawList& list, platform::GameObject& object, platform::Placement placement, float alpha);
    void DrawScrolled(ImDrawList& list, platform::GameObject& object, const platform::RecyclingScrollView& view,
                      const platform::Placement& placement, float alpha);
    platform::Placement CoverPlacement() const;
    void DrawCover(ImDrawList& list, const FrameObjects& objects);
    void DrawTooltip(ImDrawList& list);

    ArtLibrary& _art;
    ImFont* _font;
    RectFills _fills;
    int _windowWidth = 0;
    int _windowHeight = 0;
    std::map<platform::UIElement*, uint64_t> _opened;  // screen -> when it came on display
    uint64_t _openings = 0;
    platform::GameObject* _pressed = nullptr;
    std::optional<ScrollDrag> _drag;  // the press began on a scroll view
    platform::Placement _dragPlacement;  // where that view's region is
    platform::TextInput* _focused = nullptr;
    platform::UIElement* _focusedScreen = nullptr;  // the screen the field is on: it lives as long as the field
    std::string _composition;
    struct PointerAt {
        float x;
        float y;
    };
    std::optional<PointerAt> _pointer;  // where the pointer rests, while it is in the window
    const platform::GameObject* _hovered = nullptr;  // during a draw: the widget drawn lit
};

}  // namespace frontend
