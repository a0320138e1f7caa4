#include "frontend/ScriptTargets.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "app/TouchCamera.h"
#include "frontend/ScreenView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RecyclingScrollView.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/RectArea.h"
#include "simulation/BoxCollider.h"

namespace frontend {
namespace {

// An object without a rectangle counts as inside, so it is still collected and ButtonPoint can
// report it as not drawn instead of missing.
bool CentreInside(const platform::GameObject& object, const platform::Rect& clip) {
    const auto* area = object.GetComponent<platform::RectArea>();
    return area == nullptr || clip.Contains(area->rect.x + area->rect.width / 2.f, area->rect.y + area->rect.height / 2.f);
}

// Rows of a scroll view count as shown only while their middle is in its viewport.
void CollectNamed(platform::GameObject& object, const std::string& name, std::vector<platform::GameObject*>& out,
                  const platform::Rect* clip = nullptr) {
    // An inactive object ends the walk here, so nothing below it is collected either.
    if (!object.activeInHierarchy()) return;
    // A scroll view's own name is tested against the clip from above; its viewport limits only
    // what lies under it.
    if (object.name == name && (clip == nullptr || CentreInside(object, *clip))) out.push_back(&object);
    const auto* view = object.GetComponent<platform::RecyclingScrollView>();
    // Children receive a pointer to this local, which stays valid because the recursion ends
    // before this call returns.
    const platform::Rect port = view != nullptr ? view->viewport() : platform::Rect{};
    for (platform::Transform* child : object.transform().children())
        CollectNamed(child->gameObject(), name, out, view != nullptr ? &port : clip);
}

// A screen can still be in the draw order while it fades out, so its state is checked too, against
// the same two states ScreenView accepts for presses.
bool TakesPresses(const platform::UIElement& screen) {
    return screen.registered() && screen.gameObject().activeInHierarchy() &&
           (screen.state() == platform::UIElement::State::Shown ||
            screen.state() == platform::UIElement::State::Showing);
}

// The draw order ends with the topmost screen, so the search runs backwards and the upper of two
// screens with the same name wins.
platform::UIElement& ShownScreen(const ScreenView& screens, const std::string& name) {
    const auto order = screens.InDrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->elementName == name && TakesPresses(**it)) return **it;
    throw std::runtime_error("the screen '" + name + "' is not shown");
}

// The far edges are outside: in a window 800 wide, x = 799.5 is in and x = 800 is out.
bool InWindow(float x, float y, int width, int height) {
    return x >= 0.f && y >= 0.f && x < static_cast<float>(width) && y < static_cast<float>(height);
}

// The climb starts at the object itself, so a screen's root counts as under the UI too.
bool UnderUi(const platform::GameObject& object) {
    for (const platform::Transform* at = &object.transform(); at != nullptr; at = at->parent())
        if (at->gameObject().GetComponent<platform::UIElement>() != nullptr) return true;
    return false;
}

platform::GameObject* FindParkObject(const std::string& name) {
    platform::GameObject* found = nullptr;
    // Boxes come first so that, among objects sharing a name, one that can be tapped is preferred.
    // Each climb starts at the box's own object, and the first match stops all further climbing.
    for (auto* box : platform::Engine::Current().FindObjectsOfType<BoxCollider>())
        for (const platform::Transform* at = &box->transform(); at != nullptr && found == nullptr; at = at->parent())
            if (at->gameObject().name == name && !UnderUi(at->gameObject())) found = &at->gameObject();
    if (found != nullptr) return found;
    found = platform::Engine::Current().Find(name);
    return found != nullptr && !UnderUi(*found) ? found : nullptr;
}

}  // namespace

ScriptPoint ButtonPoint(const ScreenView& screens, const std::string& screen, const std::string& field,
                        size_t index) {
    platform::UIElement& shown = ShownScreen(screens, screen);
    std::vector<platform::GameObject*> named;
    CollectNamed(shown.gameObject(), field, named);
    if (named.empty()) throw std::runtime_error("the screen '" + screen + "' shows no '" + field + "'");
    if (index >= named.size())
        throw std::runtime_error("the screen '" + screen + "' shows " + std::to_string(named.size()) + " '" + field +
                                 "', so there is no index " + std::to_string(index));
    const auto* area = named[index]->GetComponent<platform::RectArea>();
    if (area == nullptr) throw std::runtime_error("'" + field + "' of the screen '" + screen + "' is not drawn");
    const platform::Placement mapping = screens.PlacementOf(*named[index]);
    const ScriptPoint point{mapping.ToWindowX(area->rect.x + area->rect.width / 2.f),
                            mapping.ToWindowY(area->rect.y + area->rect.height / 2.f)};
    if (!InWindow(point.x, point.y, screens.windowWidth(), screens.windowHeight()))
        throw std::runtime_error("'" + field + "' of the screen '" + screen + "' lies outside the window");
    return point;
}

ParkTarget ParkObjectTarget(const std::string& name) {
    platform::GameObject* object = FindParkObject(name);
    if (object == nullptr) throw std::runtime_error("the park has no object '" + name + "'");
    if (const auto* box = object->GetComponentInChildren<BoxCollider>()) {
        const BoxCollider::Bounds bounds = box->bounds();
        return {bounds.min, bounds.max};
    }
    // Without a box both corners are the same place, so every sample TapPoint takes falls on that
    // one point.
    const platform::Vector3 place = object->transform().position();
    return {place, place};
}

namespace {

// Where in the window `place` is drawn.
ScriptPoint Seen(const platform::Camera& camera, const ScreenView& screens, const platform::Vector3& place) {
    // The camera counts y up from the bottom edge, while script points count down from the top: in
    // a window 720 high, a y of 700 becomes 20.
    const platform::Vector3 at = camera.WorldToScreenPoint(place);
    return {at.x, static_cast<float>(screens.windowHeight()) - at.y};
}

// The first point of the target's tap box, the middle before the others (a grid over it at half height),
// that is drawn in the window where no screen takes the press: where a player would tap the part not hidden.
std::optional<ScriptPoint> TapPoint(const platform::Camera& camera, const ScreenView& screens, const ParkTarget& target) {
    // The shares stay a tenth away from the box's edges. For x from 2 to 6, 0.5 gives 4 and 0.1
    // gives 2.4. The first pair tried is 0.5 and 0.5, the exact middle.
    constexpr float kShares[] = {0.5f, 0.1f, 0.3f, 0.7f, 0.9f};
    for (float u : kShares) {
        for (float v : kShares) {
            const platform::Vector3 place{target.min.x + (target.max.x - target.min.x) * u,
                                          (target.min.y + target.max.y) / 2.f,
                                          target.min.z + (target.max.z - target.min.z) * v};
            const ScriptPoint point = Seen(camera, screens, place);
            // The window test runs first, so the screens are searched only for points that are in
            // view.
            if (InWindow(point.x, point.y, screens.windowWidth(), screens.windowHeight()) &&
                screens.ParkHearsPress(point.x, point.y))
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace

ScriptPoint ParkObjectPoint(platform::Camera& camera, const ScreenView& screens, const std::string& name) {
    const ParkTarget target = ParkObjectTarget(name);
    if (const auto point = TapPoint(camera, screens, target)) return *point;
    // Out of view or hidden under the screens: a player scrolls the park first.
    if (auto* touch = camera.gameObject().GetComponent<TouchCamera>()) touch->ScrollTo((target.min + target.max) * 0.5f);
    // The target is in world coordinates, so it still holds after a scroll; only its projection
    // changes.
    if (const auto point = TapPoint(camera, screens, target)) return *point;
    // This projection only decides which of the two errors describes the failure.
    const ScriptPoint middle = Seen(camera, screens, (target.min + target.max) * 0.5f);
    if (!InWindow(middle.x, middle.y, screens.windowWidth(), screens.windowHeight()))
        throw std::runtime_error("the park object '" + name + "' is out of view, and the camera cannot be scrolled to it");
    throw std::runtime_error("the park object '" + name +
                             "' is hidden under the screens, and the camera cannot be scrolled to free it");
}

}  // namespace frontend
