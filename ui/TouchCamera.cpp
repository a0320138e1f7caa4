#include "ui/TouchCamera.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "player/DataManager.h"
#include "rewards/fieldshopUI.h"
#include "screens/zooinfoUI.h"
#include "tables/TableManager.h"

namespace {

// How far the camera may wander, so the park never leaves the view.
constexpr float kMinX = -500.f;
constexpr float kMaxX = 150.f;
constexpr float kMinZ = -350.f;
constexpr float kMaxZ = 500.f;
// Zooming in stops at 50 and out at 250; each direction first brings a size from the far side of its range
// into it, so a pinch-in always ends at 150 or more and a pinch-out at 200 or less.
constexpr float kZoomInSmallest = 50.f;
constexpr float kZoomInLargest = 200.f;
constexpr float kZoomOutSmallest = 150.f;
constexpr float kZoomOutLargest = 250.f;

bool InTutorial() { return Singleton<GameDocument>::Instance().IsTutorial; }

// The view direction along the ground, from the scene's main camera (this one when there is none).
platform::Vector3 GroundForward(const platform::Camera* own) {
    const platform::Camera* source = platform::Camera::main();
    if (source == nullptr) source = own;
    if (source == nullptr) return {};
    platform::Vector3 direction = source->forward();
    direction.y = 0.f;
    return direction.Normalized();
}

// A quarter turn to the right about the vertical axis: (0, 0, 1) becomes (1, 0, 0).
platform::Vector3 QuarterTurn(platform::Vector3 v) { return {v.z, v.y, -v.x}; }

constexpr const char* kCategory = "SceneMain";

void ShowScreen(const std::string& name) {
    platform::ScreenRegistry::Current().ShowUiElement(name, kCategory, true, false);
}

// The screen behaviour of the first registered element of that name, if there is one.
template <typename Screen>
Screen* FirstScreen(const std::string& name) {
    const auto elements = platform::ScreenRegistry::Current().GetUiElements(name, kCategory);
    return elements.empty() ? nullptr : elements.front()->gameObject().template GetComponent<Screen>();
}

// An enclosure object is named by its enclosure number; any other name is no enclosure.
std::optional<int32_t> EnclosureNumber(const std::string& name) {
    int32_t number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

// The player's animal of that enclosure, or the item table's record of it while it is not bought yet.
std::shared_ptr<ItemTable::Data> EnclosureItem(int32_t number) {
    auto isAnimal = [number](const std::shared_ptr<ItemTable::Data>& item) {
        return item && item->type == EItemType::Zoo && item->tablekey == number;
    };
    for (const auto& [instanceid, owned] : Singleton<DataManager>::Instance().USER.useritems)
        if (isAnimal(owned)) return owned;
    const auto& records = Singleton<TableManager>::Instance().ItemTable;
    if (!records) return nullptr;
    for (const auto& [key, record] : *records)
        if (isAnimal(record)) return record;
    return nullptr;
}

// The item key of the field shop building of that name, if it is one.
std::optional<int> FieldShopKey(const std::string& name) {
    if (name == "cafe") return 11;
    if (name == "souvenir") return 12;
    if (name == "food") return 13;
    return std::nullopt;
}

std::shared_ptr<ItemTable::Data> OwnedItem(int key) {
    for (const auto& [instanceid, owned] : Singleton<DataManager>::Instance().USER.useritems)
        if (owned && owned->key == key) return owned;
    return nullptr;
}

void OpenEnclosure(const std::string& name) {
    const auto number = EnclosureNumber(name);
    const auto item = number ? EnclosureItem(*number) : nullptr;
    if (!item) return;
    if (auto* screen = FirstScreen<zooinfoUI>("zooinfo")) screen->item.SetValueAndForceNotify(item);
    ShowScreen("zooinfo");
}

void OpenFieldShop(const std::string& name) {
    const auto key = FieldShopKey(name);
    const auto item = key ? OwnedItem(*key) : nullptr;
    if (!item) return;
    if (auto* screen = FirstScreen<fieldshopUI>("fieldshop")) screen->SetData(item);
}

}  // namespace

void TouchCamera::Start() {
    mainCamera = gameObject().GetComponent<platform::Camera>();
    forward = GroundForward(mainCamera);
    right = QuarterTurn(forward);
    Listen(platform::GestureKind::Swipe, &TouchCamera::OnSwipe);
    Listen(platform::GestureKind::PinchIn, &TouchCamera::OnPinchIn);
    Listen(platform::GestureKind::PinchOut, &TouchCamera::OnPinchOut);
    Listen(platform::GestureKind::TouchDown, &TouchCamera::OnTouchDown);
    Listen(platform::GestureKind::SimpleTap, &TouchCamera::OnSimpleTap);
}

void TouchCamera::OnDestroy() {
    auto& gestures = platform::GestureService::Current();
    for (platform::GestureService::HandlerId id : _handlers) gestures.Remove(id);
    _handlers.clear();
}

void TouchCamera::Listen(platform::GestureKind kind, void (TouchCamera::*handler)(const platform::Gesture&)) {
    _handlers.push_back(platform::GestureService::Current().Add(
        kind, [this, handler](const platform::Gesture& gesture) { (this->*handler)(gesture); }));
}

void TouchCamera::OnSwipe(const platform::Gesture& gesture) { Pan(gesture.deltaPosition); }

void TouchCamera::OnTouchDown(const platform::Gesture& gesture) { Pan(gesture.deltaPosition); }

// The camera moves against the finger, so the ground under the finger follows it.
void TouchCamera::Pan(platform::Vector2 deltaPosition) {
    if (InTutorial()) return;
    const float step = platform::Time::smoothDeltaTime() * static_cast<float>(speed);
    const platform::Vector3 move = forward * (step * -deltaPosition.y) + right * (step * -deltaPosition.x);
    platform::Vector3& position = transform().localPosition;
    position.x = std::clamp(position.x + move.x, kMinX, kMaxX);
    position.z = std::clamp(position.z + move.z, kMinZ, kMaxZ);
}

void TouchCamera::OnPinchOut(const platform::Gesture& gesture) {
    Zoom(-gesture.deltaPinch / static_cast<float>(pinch), kZoomInSmallest, kZoomInLargest);
}

void TouchCamera::OnPinchIn(const platform::Gesture& gesture) {
    Zoom(gesture.deltaPinch / static_cast<float>(pinch), kZoomOutSmallest, kZoomOutLargest);
}

void TouchCamera::Zoom(float change, float smallest, float largest) {
    if (InTutorial() || mainCamera == nullptr) return;
    mainCamera->orthographicSize = std::clamp(mainCamera->orthographicSize + change, smallest, largest);
}

void TouchCamera::OnSimpleTap(const platform::Gesture& gesture) {
    if (gesture.pickedObject == nullptr) return;
    const platform::GameObject& picked = *gesture.pickedObject;
    switch (picked.layer) {
        case kEnclosureLayer: OpenEnclosure(picked.name); break;
        case kOpenLaneLayer: ShowScreen("lanes"); break;
        case kBusStopLayer: ShowScreen("boat"); break;
        case kFieldShopLayer: OpenFieldShop(picked.name); break;
        default: break;
    }
}
