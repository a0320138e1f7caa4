#include "frontend/LayoutInventory.h"

#include <algorithm>
#include <cmath>

#include "frontend/RichTextPainter.h"
#include "frontend/TooltipBox.h"
#include "frontend/WidgetColours.h"
#include "frontend/WidgetKinds.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/ui/RecyclingScrollView.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CutOutMask.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tooltip.h"

namespace frontend {
namespace {

struct Fill {
    platform::Rect box;
    platform::Color colour;
};

bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

class Walk {
public:
    Walk(ImFont* font, const platform::LayoutSpace& space, LayoutInventory& out) : _font(font), _space(space), _out(out) {}

    void Screen(const platform::UIElement& element) {
        const platform::GameObject& screen = element.gameObject();
        const platform::Placement placement = platform::Placement::Of(screen, _space);
        if (const auto* area = screen.GetComponent<platform::RectArea>(); area != nullptr && !IsFullCanvas(area->rect)) {
            const platform::Rect panel = placement.ToWindow(area->rect);
            _fills.push_back({panel, WidgetColours::kPanel});
            _out.drawn.push_back(panel);
        }
        for (const platform::Transform* child : screen.transform().children()) {
            const platform::GameObject& object = child->gameObject();
            if (!object.activeInHierarchy()) continue;
            if (IsBackdrop(object)) {
                _fills.push_back({{0.f, 0.f, _space.width * _space.scale, _space.height * _space.scale}, {0, 0, 0, 140}});
                continue;
            }
            Object(object, placement, std::nullopt);
        }
    }

private:
    void Object(const platform::GameObject& object, platform::Placement placement, std::optional<platform::Rect> clip) {
        if (!object.activeInHierarchy()) return;
        if (const auto* region = object.GetComponent<platform::LayoutRegion>()) placement = region->In(_space);
        if (const auto* area = object.GetComponent<platform::RectArea>()) Widget(object, placement.ToWindow(area->rect), placement, clip);
        if (const auto* view = object.GetComponent<platform::RecyclingScrollView>())
            clip = Intersect(clip, placement.ToWindow(view->viewport()));
        for (const platform::Transform* child : object.transform().children()) Object(child->gameObject(), placement, clip);
    }

    void Widget(const platform::GameObject& object, const platform::Rect& box, const platform::Placement& placement,
                const std::optional<platform::Rect>& clip) {
        // A row out of view is not drawn; one half in view is pressed only where it shows.
        const std::optional<platform::Rect> shown = Intersect(clip, box);
        if (shown->width <= 0.f || shown->height <= 0.f) return;
        const bool whole = !clip || Inside(box, *clip);
        if (IsClickable(object) && object.GetComponent<platform::RecyclingScrollView>() == nullptr)
            _out.pressables.push_back({&object, *shown});
        // What a list clips away is not drawn.
        if (const auto* button = object.GetComponent<platform::Button>()) {
            Drawn(*shown, button->interactable && !button->dimmed ? WidgetColours::kButtonFace : WidgetColours::kButtonDimmed);
        }
        if (const auto* picture = object.GetComponent<platform::Picture>(); picture != nullptr && picture->color.a > 0) {
            if (picture->sprite.empty() && picture->fillAmount() >= 1.f && object.GetComponent<platform::RectArea>()->rotation == 0.f)
                Drawn(*shown, picture->color);
            else
                _out.drawn.push_back(*shown);
        }
        if (object.GetComponent<platform::TextInput>() != nullptr) Drawn(*shown, WidgetColours::kField);
        if (const auto* toggle = object.GetComponent<platform::Toggle>())
            Drawn(*shown, toggle->isOn().Value() ? WidgetColours::kToggleOn : WidgetColours::kToggleOff);
        // A cover is drawn over the whole window, whatever its rectangle.
        if (const auto* mask = object.GetComponent<platform::CutOutMask>())
            _fills.push_back({{0.f, 0.f, _space.width * _space.scale, _space.height * _space.scale}, mask->color});
        if (const auto* text = object.GetComponent<platform::Text>(); text != nullptr && !text->text.empty() && whole)
            Label(object, *text, box, placement);
        if (const auto* tip = object.GetComponent<platform::Tooltip>()) Tooltip(object, *tip, *shown);
    }

    // A tooltip stands on its own plate, over everything.
    void Tooltip(const platform::GameObject& object, const platform::Tooltip& tip, const platform::Rect& widget) {
        const std::string line = platform::Localization::Translate(tip.term);
        const TooltipBox box = TooltipBox::For(widget, line, _font, _space);
        const bool fits = RichTextPainter(_font, _space.scale).Fits(box.runs, box.text, TooltipBox::kFontSize);
        const LayoutInventory::Label label{&object, box.text, TooltipBox::kFontSize * _space.scale, TooltipBox::kInk,
                                           {TooltipBox::kPlate}, fits};
        _out.tooltips.push_back({label, box.plate, line});
    }

    void Drawn(const platform::Rect& box, platform::Color colour) {
        _fills.push_back({box, colour});
        _out.drawn.push_back(box);
    }

    void Label(const platform::GameObject& object, const platform::Text& text, const platform::Rect& box,
               const platform::Placement& placement) {
        const auto runs = text.Runs();
        float smallest = static_cast<float>(text.fontSize);
        for (const auto& run : runs)
            if (!run.text.empty()) smallest = std::min(smallest, static_cast<float>(run.size.value_or(text.fontSize)));
        LayoutInventory::Label label{&object, box, smallest * placement.scale, text.color, {}, true};
        // One-line labels are shortened inside their box by the painter; a flowing one must fit whole, at
        // the smaller step the painter may draw it at.
        if (!text.ellipsis) {
            const RichTextPainter painter(_font, placement.scale);
            label.fits = painter.Fits(runs, box, text.fontSize);
            label.pixels *= painter.SizeStep(runs, box, text.fontSize);
        }
        const platform::Rect centre{box.x + box.width / 2.f, box.y + box.height / 2.f, 0.f, 0.f};
        for (auto fill = _fills.rbegin(); fill != _fills.rend(); ++fill) {
            if (!Inside(centre, fill->box)) continue;
            label.backing.push_back(fill->colour);
            if (fill->colour.a == 255) break;
        }
        _out.labels.push_back(label);
        _out.drawn.push_back(box);
    }

    ImFont* _font;
    const platform::LayoutSpace& _space;
    LayoutInventory& _out;
    std::vector<Fill> _fills;
};

float Luminance(float r, float g, float b) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

}  // namespace

LayoutInventory LayoutInventory::Of(const platform::UIElement& screen, ImFont* font, const platform::LayoutSpace& space) {
    LayoutInventory inventory;
    Walk(font, space, inventory).Screen(screen);
    return inventory;
}

float Contrast(platform::Color ink, const std::vector<platform::Color>& backing) {
    const float inkLight = Luminance(ink.r / 255.f, ink.g / 255.f, ink.b / 255.f);
    // The bare park, at its worst for this ink.
    float base = inkLight > 0.18f ? 1.f : 0.f;
    float r = base, g = base, b = base;
    for (auto fill = backing.rbegin(); fill != backing.rend(); ++fill) {
        const float a = fill->a / 255.f;
        r = fill->r / 255.f * a + r * (1.f - a);
        g = fill->g / 255.f * a + g * (1.f - a);
        b = fill->b / 255.f * a + b * (1.f - a);
    }
    const float back = Luminance(r, g, b);
    return (std::max(inkLight, back) + 0.05f) / (std::min(inkLight, back) + 0.05f);
}

}  // namespace frontend
