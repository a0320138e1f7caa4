#include "ui/ScreenParts.h"

#include <algorithm>
#include <utility>

#include "platform/ui/UIElement.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/RectArea.h"

namespace ScreenParts {

platform::LayoutRegion& Pin(platform::GameObject& object, float anchorX, float anchorY, float pinX, float pinY,
                            float unit) {
    auto* region = object.GetComponent<platform::LayoutRegion>();
    if (region == nullptr) region = &object.AddComponent<platform::LayoutRegion>();
    region->anchorX = anchorX;
    region->anchorY = anchorY;
    region->pinX = pinX;
    region->pinY = pinY;
    region->unit = unit;
    return *region;
}

float FittingUnit(platform::Rect panel) {
    constexpr float kRoomWidth = platform::LayoutSpace::kMinWidth - 20.f;
    constexpr float kRoomHeight = platform::LayoutSpace::kMinHeight - 20.f;
    return std::min({kDialogUnit, kRoomWidth / panel.width, kRoomHeight / panel.height});
}

platform::LayoutRegion& Centre(platform::GameObject& object, platform::Rect panel) {
    return Pin(object, 0.5f, 0.5f, panel.x + panel.width / 2.f, panel.y + panel.height / 2.f, FittingUnit(panel));
}

platform::GameObject& MakeScreen(platform::Engine& engine, platform::Transform* parent, const std::string& name,
                                 const std::string& category, platform::Rect rect) {
    platform::GameObject& screen = engine.CreateGameObject(name, parent);
    screen.AddComponent<platform::RectArea>().rect = rect;
    Centre(screen, rect);
    auto& element = screen.AddComponent<platform::UIElement>();
    element.elementName = name;
    element.elementCategory = category;
    return screen;
}

platform::GameObject& MakeChild(platform::Engine& engine, platform::Transform& parent, std::string name,
                                platform::Rect rect) {
    platform::GameObject& child = engine.CreateGameObject(std::move(name), &parent);
    child.AddComponent<platform::RectArea>().rect = rect;
    return child;
}

platform::Text& AddText(platform::Engine& engine, platform::Transform& parent, std::string name,
                        platform::Rect rect) {
    return MakeChild(engine, parent, std::move(name), rect).AddComponent<platform::Text>();
}

// Makes two objects: for the name "okBtn" and the label "OK", a child "okBtn" that carries the
// button, and under it a child "label" whose text reads "OK".
platform::Button& AddButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                            platform::Rect rect, const std::string& label) {
    platform::GameObject& object = MakeChild(engine, parent, std::move(name), rect);
    // The same `rect` serves both because rectangles are places on the canvas, not offsets from
    // the parent.
    AddText(engine, object.transform(), "label", rect).text = label;
    return object.AddComponent<platform::Button>();
}

}  // namespace ScreenParts
