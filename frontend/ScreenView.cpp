#include "frontend/ScreenView.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <tuple>

#include "app/SceneLoading.h"
#include "app/SceneStartUI.h"
#include "frontend/ArtLibrary.h"
#include "frontend/FrameObjects.h"
#include "frontend/RichTextPainter.h"
#include "frontend/ScrollDrag.h"
#include "frontend/WidgetPaint.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RecyclingScrollView.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CapturedPicture.h"
#include "platform/widgets/CutOutMask.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "ui/OnClickAction.h"

namespace frontend {
namespace {

struct Clickable {
    platform::GameObject* object;
    std::optional<platform::Rect> clip;
};

std::optional<platform::Rect> Intersect(std::optional<platform::Rect> clip, platform::Rect rect) {
    if (!clip) return rect;
    const float left = std::max(clip->x, rect.x);
    const float top = std::max(clip->y, rect.y);
    const float right = std::min(clip->x + clip->width, rect.x + rect.width);
    const float bottom = std::min(clip->y + clip->height, rect.y + rect.height);
    return platform::Rect{left, top, std::max(0.f, right - left), std::max(0.f, bottom - top)};
}

bool IsFullCanvas(const platform::Rect& rect) {
    return rect.x <= 0.f && rect.y <= 0.f && rect.width >= CanvasMapping::kWidth &&
           rect.height >= CanvasMapping::kHeight;
}

platform::Slider* DraggableSlider(const platform::GameObject& object) {
    auto* slider = object.GetComponent<platform::Slider>();
    return slider != nullptr && slider->interactable ? slider : nullptr;
}

bool IsClickable(const platform::GameObject& object) {
    return object.GetComponent<platform::Button>() != nullptr || object.GetComponent<OnClickAction>() != nullptr ||
           object.GetComponent<platform::Toggle>() != nullptr || object.GetComponent<platform::TextInput>() != nullptr ||
           object.GetComponent<platform::RecyclingScrollView>() != nullptr || DraggableSlider(object) != nullptr;
}

// A dialog's dimmed backdrop: a full-canvas child that takes taps.
bool IsBackdrop(const platform::GameObject& object) {
    const auto* area = object.GetComponent<platform::RectArea>();
    return area != nullptr && IsFullCanvas(area->rect) && object.GetComponent<OnClickAction>() != nullptr;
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

// Whether an active cover on the screen takes a press at this canvas point.
bool CoversPoint(platform::GameObject& object, float cx, float cy) {
    if (!object.activeInHierarchy()) return false;
    if (const auto* mask = object.GetComponent<platform::CutOutMask>(); mask != nullptr && mask->Blocks(cx, cy))
        return true;
    for (platform::Transform* child : object.transform().children())
        if (CoversPoint(child->gameObject(), cx, cy)) return true;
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

// Whether a drawn part under `object` lies at this canvas point (rows of a list only where they are in view).
bool DrawsAt(const platform::GameObject& object, float cx, float cy, std::optional<platform::Rect> clip) {
    if (!object.activeInHierarchy()) return false;
    if (const auto* area = object.GetComponent<platform::RectArea>();
        area != nullptr && IsDrawn(object) && area->rect.Contains(cx, cy) && (!clip || clip->Contains(cx, cy)))
        return true;
    if (const auto* view = object.GetComponent<platform::RecyclingScrollView>()) clip = Intersect(clip, view->viewport());
    for (const platform::Transform* child : object.transform().children())
        if (DrawsAt(child->gameObject(), cx, cy, clip)) return true;
    return false;
}

// Whether the screen draws anything at this canvas point: its plate or one of its parts. A press there is
// the screen's, even where no widget takes it, and never falls through to what lies beneath, unless the
// screen lets presses through.
bool ScreenDrawsAt(const platform::UIElement& element, float cx, float cy) {
    if (element.letsPressesThrough) return false;
    const platform::GameObject& screen = element.gameObject();
    if (const auto* area = screen.GetComponent<platform::RectArea>();
        area != nullptr && !IsFullCanvas(area->rect) && area->rect.Contains(cx, cy))
        return true;
    return DrawsAt(screen, cx, cy, std::nullopt);
}

}  // namespace

void ScreenView::SetWindowSize(int width, int height) {
    _windowWidth = width;
    _windowHeight = height;
    _mapping = CanvasMapping::ForWindow(width, height);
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
    for (platform::UIElement* screen : InDrawOrder()) DrawScreen(list, *screen);
}

void ScreenView::DrawCover(ImDrawList& list, const FrameObjects& objects) {
    const platform::Slider* bar = nullptr;
    if (auto* start = objects.startScreen()) bar = &start->slider;
    if (auto* loading = objects.loading()) bar = &loading->_progress;
    if (bar == nullptr) return;
    WidgetPaint paint{list, _art, _font, _mapping, _fills};
    paint.Cover(static_cast<float>(_windowWidth), static_cast<float>(_windowHeight), bar->normalizedValue());
}

void ScreenView::DrawScreen(ImDrawList& list, platform::UIElement& screen) {
    platform::GameObject& object = screen.gameObject();
    if (!object.activeInHierarchy()) return;
    const float alpha = std::clamp(screen.visibility(), 0.f, 1.f);
    WidgetPaint paint{list, _art, _font, _mapping, _fills};
    for (platform::Transform* child : object.transform().children())
        if (child->gameObject().activeInHierarchy() && IsBackdrop(child->gameObject()))
            paint.Backdrop(static_cast<float>(_windowWidth), static_cast<float>(_windowHeight), alpha);
    if (const auto* area = object.GetComponent<platform::RectArea>(); area != nullptr && !IsFullCanvas(area->rect))
        paint.Panel(area->rect, alpha);
    for (platform::Transform* child : object.transform().children())
        if (!IsBackdrop(child->gameObject())) DrawObject(list, child->gameObject(), alpha);
}

void ScreenView::DrawObject(ImDrawList& list, platform::GameObject& object, float alpha) {
    if (!object.activeInHierarchy()) return;
    if (const auto* area = object.GetComponent<platform::RectArea>()) {
        WidgetPaint paint{list, _art, _font, _mapping, _fills};
        if (auto* button = object.GetComponent<platform::Button>()) paint.ButtonFace(*area, *button, alpha);
        if (auto* picture = object.GetComponent<platform::Picture>()) paint.PictureWidget(*area, *picture, alpha);
        if (auto* captured = object.GetComponent<platform::CapturedPicture>()) {
            const ArtLibrary::Picture& shown = _art.Captured(captured->image);
            if (shown.texture != nullptr) {
                const platform::Rect at = _mapping.ToWindow(area->rect);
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
    }
    if (const auto* view = object.GetComponent<platform::RecyclingScrollView>()) {
        DrawScrolled(list, object, *view, alpha);
        return;
    }
    for (platform::Transform* child : object.transform().children()) DrawObject(list, child->gameObject(), alpha);
}

// Rows are drawn only inside the viewport; the bar shows where the view is in its content.
void ScreenView::DrawScrolled(ImDrawList& list, platform::GameObject& object, const platform::RecyclingScrollView& view,
                              float alpha) {
    const platform::Rect port = _mapping.ToWindow(view.viewport());
    list.PushClipRect({port.x, port.y}, {port.x + port.width, port.y + port.height}, true);
    for (platform::Transform* child : object.transform().children()) DrawObject(list, child->gameObject(), alpha);
    list.PopClipRect();
    WidgetPaint paint{list, _art, _font, _mapping, _fills};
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
    return area != nullptr ? _mapping.ToWindow(area->rect) : platform::Rect{};
}

ScreenView::Hit ScreenView::WidgetAt(float x, float y) const {
    const float cx = _mapping.ToCanvasX(x);
    const float cy = _mapping.ToCanvasY(y);
    const auto screens = InDrawOrder();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if ((*screen)->state() != platform::UIElement::State::Shown &&
            (*screen)->state() != platform::UIElement::State::Showing)
            continue;
        std::vector<Clickable> clickable;
        CollectClickable((*screen)->gameObject(), clickable, std::nullopt);
        for (auto it = clickable.rbegin(); it != clickable.rend(); ++it) {
            const auto* area = it->object->GetComponent<platform::RectArea>();
            if (area->rect.Contains(cx, cy) && (!it->clip || it->clip->Contains(cx, cy))) return {it->object, *screen};
        }
        // A backdrop is drawn over the whole window, beyond the canvas too, and takes every press there.
        for (const Clickable& each : clickable)
            if (IsBackdrop(*each.object)) return {each.object, *screen};
        // A cover lets through only what lies under its hole.
        if (CoversPoint((*screen)->gameObject(), cx, cy)) return {nullptr, *screen, true};
        if (ScreenDrawsAt(**screen, cx, cy)) return {nullptr, *screen, true};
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
    if (auto* view = EnclosingScrollView(_pressed))
        _drag.emplace(*view, _mapping.ToCanvasX(x), _mapping.ToCanvasY(y), Milliseconds());
    if (auto* action = _pressed->GetComponent<OnClickAction>())
        action->OnPointerDown({_mapping.ToCanvasX(x), _mapping.ToCanvasY(y)});
    DragSlider(x);
    return true;
}

void ScreenView::PointerMove(float x, float y) {
    if (_drag) _drag->Move(_mapping.ToCanvasY(y), Milliseconds());
    DragSlider(x);
}

// A pressed slider follows the pointer along its length, even when the pointer leaves it sideways or past
// an end (the value stops at the end), as sliders do.
void ScreenView::DragSlider(float x) {
    if (_pressed == nullptr) return;
    platform::Slider* slider = DraggableSlider(*_pressed);
    const auto* area = _pressed->GetComponent<platform::RectArea>();
    if (slider == nullptr || area == nullptr || area->rect.width <= 0.f) return;
    slider->SetNormalizedValue((_mapping.ToCanvasX(x) - area->rect.x) / area->rect.width);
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
    const platform::PointerEvent event{_mapping.ToCanvasX(x), _mapping.ToCanvasY(y)};
    if (auto* action = under->GetComponent<OnClickAction>()) {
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
