#include "frontend/ScreenView.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <tuple>

#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/RichTextPainter.h"
#include "frontend/ScrollDrag.h"
#include "frontend/TooltipBox.h"
#include "frontend/WidgetKinds.h"
#include "frontend/WidgetPaint.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RecyclingScrollView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CapturedPicture.h"
#include "platform/widgets/CutOutMask.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/OnClickAction.h"
#include "platform/widgets/Tooltip.h"

namespace frontend {
namespace {

struct Clickable {
    platform::GameObject* object;
    std::optional<platform::Rect> clip;
};



// A window point (y down) in the design units of `object`'s region.
struct DesignPoint {
    float x;
    float y;
};
DesignPoint InDesign(const platform::GameObject& object, float x, float y) {
    const platform::Placement at = platform::Placement::Of(object, platform::LayoutSpace::Current());
    return {at.ToDesignX(x), at.ToDesignY(y)};
}




// The clickable objects under `object`, in the order they are drawn, each with the viewport of the scroll
// view it scrolls in (the rows of a list take presses only where they are in view).
void CollectClickable(platform::GameObject& object, std::vector<Clickable>& out, std::optional<platform::Rect> clip) {
    if (!object.activeInHierarchy()) return;
    if (object.GetComponent<platform::RectArea>() != nullptr && IsClickable(object)) out.push_back({&object, clip});
    if (const auto* view = object.GetComponent<platform::RecyclingScrollView>()) clip = Intersect(clip, view->viewport());
    for (platform::Transform* child : object.transform().children()) CollectClickable(child->gameObject(), out, clip);
}

// The scroll view that `widget` is, or scrolls in.
platform::RecyclingScrollView* EnclosingScrollView(platform::GameObject* widget) {
    for (platform::Transform* at = widget != nullptr ? &widget->transform() : nullptr; at != nullptr; at = at->parent())
        if (auto* view = at->gameObject().GetComponent<platform::RecyclingScrollView>()) return view;
    return nullptr;
}

uint64_t Milliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The first active field under `object` that takes the keyboard when its screen opens.
platform::TextInput* FieldFocusedOnShow(platform::GameObject& object) {
    if (!object.activeInHierarchy()) return nullptr;
    if (auto* field = object.GetComponent<platform::TextInput>(); field != nullptr && field->focusOnShow) return field;
    for (platform::Transform* child : object.transform().children())
        if (auto* field = FieldFocusedOnShow(child->gameObject())) return field;
    return nullptr;
}

// Whether an active cover on the screen takes a press at this window point.
bool CoversPoint(platform::GameObject& object, float x, float y) {
    if (!object.activeInHierarchy()) return false;
    if (const auto* mask = object.GetComponent<platform::CutOutMask>()) {
        const DesignPoint at = InDesign(object, x, y);
        if (mask->Blocks(at.x, at.y)) return true;
    }
    for (platform::Transform* child : object.transform().children())
        if (CoversPoint(child->gameObject(), x, y)) return true;
    return false;
}

// Whether the painter draws something of `object` itself: a picture, a label with words, a captured image.
// A gauge's bar is left to the park, like the ground it is drawn over.
bool IsDrawn(const platform::GameObject& object) {
    if (const auto* picture = object.GetComponent<platform::Picture>(); picture != nullptr && picture->color.a > 0)
        return true;
    if (const auto* text = object.GetComponent<platform::Text>(); text != nullptr && !text->text.empty()) return true;
    return object.GetComponent<platform::CapturedPicture>() != nullptr;
}

// Whether a drawn part under `object` lies at this window point (rows of a list only where they are in view).
bool DrawsAt(const platform::GameObject& object, float x, float y, std::optional<platform::Rect> clip) {
    if (!object.activeInHierarchy()) return false;
    const DesignPoint at = InDesign(object, x, y);
    if (const auto* area = object.GetComponent<platform::RectArea>();
        area != nullptr && IsDrawn(object) && area->rect.Contains(at.x, at.y) && (!clip || clip->Contains(at.x, at.y)))
        return true;
    if (const auto* view = object.GetComponent<platform::RecyclingScrollView>()) clip = Intersect(clip, view->viewport());
    for (const platform::Transform* child : object.transform().children())
        if (DrawsAt(child->gameObject(), x, y, clip)) return true;
    return false;
}

// Whether the screen draws anything at this window point: its plate or one of its parts. A press there is
// the screen's, even where no widget takes it, and never falls through to what lies beneath, unless the
// screen lets presses through.
bool ScreenDrawsAt(const platform::UIElement& element, float x, float y) {
    if (element.letsPressesThrough) return false;
    const platform::GameObject& screen = element.gameObject();
    const DesignPoint at = InDesign(screen, x, y);
    if (const auto* area = screen.GetComponent<platform::RectArea>();
        area != nullptr && !IsFullCanvas(area->rect) && area->rect.Contains(at.x, at.y))
        return true;
    return DrawsAt(screen, x, y, std::nullopt);
}

// The last active object under `object` (in draw order) with a tooltip whose rectangle holds the window point.
const platform::GameObject* TooltipAt(const platform::GameObject& object, float x, float y) {
    if (!object.activeInHierarchy()) return nullptr;
    const platform::GameObject* found = nullptr;
    if (const auto* area = object.GetComponent<platform::RectArea>();
        area != nullptr && object.GetComponent<platform::Tooltip>() != nullptr) {
        const DesignPoint at = InDesign(object, x, y);
        if (area->rect.Contains(at.x, at.y)) found = &object;
    }
    for (const platform::Transform* child : object.transform().children())
        if (const auto* inner = TooltipAt(child->gameObject(), x, y)) found = inner;
    return found;
}

// Widgets that light up under the pointer: what a press would work, not a dialog's backdrop or a list.
bool LightsUp(const platform::GameObject& object) {
    if (IsBackdrop(object) || object.GetComponent<platform::RecyclingScrollView>() != nullptr) return false;
    if (const auto* button = object.GetComponent<platform::Button>()) return button->interactable;
    return object.GetComponent<platform::OnClickAction>() != nullptr || object.GetComponent<platform::Toggle>() != nullptr;
}

}  // namespace

void ScreenView::SetWindowSize(int width, int height, float uiScale) {
    SetWindow(width, height, platform::LayoutSpace::ForWindow(width, height, uiScale));
}

void ScreenView::SetWindow(int width, int height, const platform::LayoutSpace& space) {
    _windowWidth = width;
    _windowHeight = height;
    platform::LayoutSpace::Current() = space;
}

// The start and loading cover is a poster of 720 x 1280 units, shown whole and centred in the window.
platform::Placement ScreenView::CoverPlacement() const {
    constexpr float kPosterWidth = 720.f;
    constexpr float kPosterHeight = 1280.f;
    const float w = static_cast<float>(_windowWidth);
    const float h = static_cast<float>(_windowHeight);
    platform::Placement poster;
    poster.scale = std::min(w / kPosterWidth, h / kPosterHeight);
    poster.offsetX = (w - kPosterWidth * poster.scale) / 2.f;
    poster.offsetY = (h - kPosterHeight * poster.scale) / 2.f;
    return poster;
}

platform::Placement ScreenView::PlacementOf(const platform::GameObject& object) const {
    return platform::Placement::Of(object, platform::LayoutSpace::Current());
}

void ScreenView::TrackScreens(const FrameObjects& objects) {
    std::map<platform::UIElement*, uint64_t> still;
    bool focusedLives = false;
    for (platform::UIElement* screen : objects.screens()) {
        auto known = _opened.find(screen);
        const bool onDisplay = screen->registered() && (screen->visibility() > 0.f || screen->isVisible());
        if (onDisplay) still[screen] = known != _opened.end() ? known->second : ++_openings;
        if (screen == _focusedScreen && screen->isVisible()) focusedLives = true;
        if (onDisplay && known == _opened.end() && screen->isVisible()) {
            if (platform::TextInput* field = FieldFocusedOnShow(screen->gameObject())) {
                _focused = field;
                _focusedScreen = screen;
                focusedLives = true;
            }
        }
    }
    _opened = std::move(still);
    if (!focusedLives) {
        _focused = nullptr;
        _focusedScreen = nullptr;
    }
}

std::vector<platform::UIElement*> ScreenView::InDrawOrder() const {
    // Presses arrive before the frame's screens are gathered again, after the last frame freed what it
    // destroyed: a screen that has left the registry since is gone and must not be touched.
    const auto& registry = platform::ScreenRegistry::Current();
    std::vector<std::tuple<int, uint64_t, platform::UIElement*>> order;
    for (const auto& [screen, opened] : _opened)
        if (registry.IsRegistered(screen)) order.emplace_back(screen->sortingOrder, opened, screen);
    std::sort(order.begin(), order.end());
    std::vector<platform::UIElement*> screens;
    for (const auto& [sorting, opened, screen] : order) screens.push_back(screen);
    return screens;
}

void ScreenView::Draw(ImDrawList& list, const FrameObjects& objects) {
    _fills.Clear();
    DrawCover(list, objects);
    _hovered = Hovered();
    for (platform::UIElement* screen : InDrawOrder()) DrawScreen(list, *screen);
    _hovered = nullptr;
    DrawTooltip(list);
}

platform::GameObject* ScreenView::Hovered() const {
    if (!_pointer) return nullptr;
    platform::GameObject* widget = WidgetAt(_pointer->x, _pointer->y).widget;
    return widget != nullptr && LightsUp(*widget) ? widget : nullptr;
}

// The widget a press would reach, when it explains itself; otherwise a part of the screen that takes the
// press there (the HUD's balances). What a dialog or its backdrop hides has no tooltip.
std::optional<ScreenView::PointedTooltip> ScreenView::TooltipNow() const {
    if (!_pointer) return std::nullopt;
    const Hit hit = WidgetAt(_pointer->x, _pointer->y);
    const platform::GameObject* widget = hit.widget;
    if (widget == nullptr || widget->GetComponent<platform::Tooltip>() == nullptr)
        widget = hit.screen != nullptr && (hit.widget == nullptr || !IsBackdrop(*hit.widget))
                     ? TooltipAt(hit.screen->gameObject(), _pointer->x, _pointer->y)
                     : nullptr;
    if (widget == nullptr) return std::nullopt;
    const auto* area = widget->GetComponent<platform::RectArea>();
    const std::string& term = widget->GetComponent<platform::Tooltip>()->term;
    return PointedTooltip{widget, platform::Localization::Translate(term), PlacementOf(*widget).ToWindow(area->rect)};
}

void ScreenView::DrawTooltip(ImDrawList& list) {
    const auto tip = TooltipNow();
    if (!tip || tip->line.empty()) return;
    const platform::LayoutSpace& space = platform::LayoutSpace::Current();
    WidgetPaint paint{list, _art, _font, PlacementOf(*tip->widget), _fills};
    paint.Tooltip(TooltipBox::For(tip->box, tip->line, _font, space), space.scale);
}

void ScreenView::DrawCover(ImDrawList& list, const FrameObjects& objects) {
    const platform::Slider* bar = objects.coverBar();
    if (bar == nullptr) return;
    const platform::Placement whole = CoverPlacement();
    WidgetPaint paint{list, _art, _font, whole, _fills};
    paint.Cover(static_cast<float>(_windowWidth), static_cast<float>(_windowHeight), bar->normalizedValue());
}

void ScreenView::DrawScreen(ImDrawList& list, platform::UIElement& screen) {
    platform::GameObject& object = screen.gameObject();
    if (!object.activeInHierarchy()) return;
    const float alpha = std::clamp(screen.visibility(), 0.f, 1.f);
    const platform::Placement placement = PlacementOf(object);
    WidgetPaint paint{list, _art, _font, placement, _fills};
    for (platform::Transform* child : object.transform().children())
        if (child->gameObject().activeInHierarchy() && IsBackdrop(child->gameObject()))
            paint.Backdrop(static_cast<float>(_windowWidth), static_cast<float>(_windowHeight), alpha);
    if (const auto* area = object.GetComponent<platform::RectArea>(); area != nullptr && !IsFullCanvas(area->rect))
        paint.Panel(area->rect, alpha);
    for (platform::Transform* child : object.transform().children())
        if (!IsBackdrop(child->gameObject())) DrawObject(list, child->gameObject(), placement, alpha);
}

void ScreenView::DrawObject(ImDrawList& list, platform::GameObject& object, platform::Placement placement,
                            float alpha) {
    if (!object.activeInHierarchy()) return;
    if (const auto* region = object.GetComponent<platform::LayoutRegion>())
        placement = region->In(platform::LayoutSpace::Current());
    if (const auto* area = object.GetComponent<platform::RectArea>()) {
        WidgetPaint paint{list, _art, _font, placement, _fills};
        if (auto* button = object.GetComponent<platform::Button>()) paint.ButtonFace(*area, *button, alpha);
        if (auto* picture = object.GetComponent<platform::Picture>()) paint.PictureWidget(*area, *picture, alpha);
        if (auto* captured = object.GetComponent<platform::CapturedPicture>()) {
            const ArtLibrary::Picture& shown = _art.Captured(captured->image);
            if (shown.texture != nullptr) {
                const platform::Rect at = placement.ToWindow(area->rect);
                list.AddImage(shown.texture, {at.x, at.y}, {at.x + at.width, at.y + at.height});
            }
        }
        if (auto* slider = object.GetComponent<platform::Slider>()) paint.Bar(area->rect, *slider, alpha);
        if (auto* toggle = object.GetComponent<platform::Toggle>()) paint.Check(area->rect, *toggle, alpha);
        if (auto* input = object.GetComponent<platform::TextInput>())
            paint.Field(area->rect, *input, input == _focused, input == _focused ? _composition : "", alpha);
        if (auto* text = object.GetComponent<platform::Text>()) paint.Label(area->rect, *text, alpha);
        if (auto* mask = object.GetComponent<platform::CutOutMask>())
            paint.Mask(*mask, static_cast<float>(_windowWidth), static_cast<float>(_windowHeight), alpha);
        if (&object == _hovered) paint.Lit(area->rect, alpha);
    }
    if (const auto* view = object.GetComponent<platform::RecyclingScrollView>()) {
        DrawScrolled(list, object, *view, placement, alpha);
        return;
    }
    for (platform::Transform* child : object.transform().children())
        DrawObject(list, child->gameObject(), placement, alpha);
}

// Rows are drawn only inside the viewport; the bar shows where the view is in its content.
void ScreenView::DrawScrolled(ImDrawList& list, platform::GameObject& object, const platform::RecyclingScrollView& view,
                              const platform::Placement& placement, float alpha) {
    const platform::Rect port = placement.ToWindow(view.viewport());
    list.PushClipRect({port.x, port.y}, {port.x + port.width, port.y + port.height}, true);
    for (platform::Transform* child : object.transform().children())
        DrawObject(list, child->gameObject(), placement, alpha);
    list.PopClipRect();
    WidgetPaint paint{list, _art, _font, placement, _fills};
    const ScrollbarPlaces bar = ScrollbarPlaces::Of(view);
    if (bar.shown) paint.Scrollbar(bar.track, bar.thumb, alpha);
}

platform::TextInput* ScreenView::focusedInput() const {
    // Keys arrive before the frame's screens are gathered again; a field whose screen is gone is no more.
    if (_focused == nullptr || !platform::ScreenRegistry::Current().IsRegistered(_focusedScreen)) return nullptr;
    return _focused;
}

platform::Rect ScreenView::FocusedInputWindowRect() const {
    const platform::TextInput* input = focusedInput();
    const auto* area = input != nullptr ? input->gameObject().GetComponent<platform::RectArea>() : nullptr;
    return area != nullptr ? PlacementOf(input->gameObject()).ToWindow(area->rect) : platform::Rect{};
}

ScreenView::Hit ScreenView::WidgetAt(float x, float y) const {
    const auto screens = InDrawOrder();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if ((*screen)->state() != platform::UIElement::State::Shown &&
            (*screen)->state() != platform::UIElement::State::Showing)
            continue;
        std::vector<Clickable> clickable;
        CollectClickable((*screen)->gameObject(), clickable, std::nullopt);
        for (auto it = clickable.rbegin(); it != clickable.rend(); ++it) {
            const auto* area = it->object->GetComponent<platform::RectArea>();
            const DesignPoint at = InDesign(*it->object, x, y);
            if (area->rect.Contains(at.x, at.y) && (!it->clip || it->clip->Contains(at.x, at.y)))
                return {it->object, *screen};
        }
        // A backdrop is drawn over the whole window, beyond the canvas too, and takes every press there.
        for (const Clickable& each : clickable)
            if (IsBackdrop(*each.object)) return {each.object, *screen};
        // A cover lets through only what lies under its hole.
        if (CoversPoint((*screen)->gameObject(), x, y)) return {nullptr, *screen, true};
        if (ScreenDrawsAt(**screen, x, y)) return {nullptr, *screen, true};
    }
    return {};
}

bool ScreenView::ParkHearsPress(float x, float y) const {
    const Hit hit = WidgetAt(x, y);
    return hit.widget == nullptr && !hit.covered;
}

bool ScreenView::PointerDown(float x, float y) {
    const Hit hit = WidgetAt(x, y);
    _pressed = hit.widget;
    _drag.reset();
    if (hit.covered) return true;
    if (_pressed == nullptr) return false;
    const DesignPoint at = InDesign(*_pressed, x, y);
    if (auto* view = EnclosingScrollView(_pressed)) {
        _dragPlacement = PlacementOf(view->gameObject());
        _drag.emplace(*view, at.x, at.y, Milliseconds());
    }
    if (auto* action = _pressed->GetComponent<platform::OnClickAction>()) action->OnPointerDown({at.x, at.y});
    DragSlider(x);
    return true;
}

void ScreenView::PointerMove(float x, float y) {
    if (_drag) _drag->Move(_dragPlacement.ToDesignY(y), Milliseconds());
    DragSlider(x);
}

// A pressed slider follows the pointer along its length, even when the pointer leaves it sideways or past
// an end (the value stops at the end), as sliders do.
void ScreenView::DragSlider(float x) {
    if (_pressed == nullptr) return;
    platform::Slider* slider = DraggableSlider(*_pressed);
    const auto* area = _pressed->GetComponent<platform::RectArea>();
    if (slider == nullptr || area == nullptr) return;
    const platform::Rect track = SliderTrack(area->rect);
    if (track.width <= 0.f) return;
    slider->SetNormalizedValue((InDesign(*_pressed, x, 0.f).x - track.x) / track.width);
}

bool ScreenView::Wheel(float x, float y, float notches) {
    const Hit hit = WidgetAt(x, y);
    if (platform::RecyclingScrollView* view = EnclosingScrollView(hit.widget)) {
        view->ScrollBy(-notches * kWheelStep);
        return true;
    }
    return hit.widget != nullptr || hit.covered;
}

void ScreenView::PointerUp(float x, float y, bool click) {
    // A press that scrolled its list is no tap on the row it began on.
    if (_drag && _drag->Release(Milliseconds())) click = false;
    _drag.reset();
    const Hit hit = WidgetAt(x, y);
    platform::GameObject* under = hit.widget;
    platform::GameObject* pressed = std::exchange(_pressed, nullptr);
    // Only the widget still under the pointer hears the release; one that went meanwhile is not touched.
    if (under == nullptr || under != pressed) return;
    const DesignPoint at = InDesign(*under, x, y);
    const platform::PointerEvent event{at.x, at.y};
    if (auto* action = under->GetComponent<platform::OnClickAction>()) {
        action->OnPointerUp(event);
        if (click) action->OnPointerClick(event);
    }
    if (!click) return;
    if (auto* input = under->GetComponent<platform::TextInput>()) {
        _focused = input;
        _focusedScreen = hit.screen;
        return;
    }
    EndEditing();
    if (auto* button = under->GetComponent<platform::Button>()) button->Click();
    if (auto* toggle = under->GetComponent<platform::Toggle>()) toggle->Click();
}

void ScreenView::EndEditing() {
    platform::TextInput* input = focusedInput();
    _focused = nullptr;
    _focusedScreen = nullptr;
    _composition.clear();
    if (input == nullptr) return;
    input->EndEdit();
}

}  // namespace frontend
