#include "app/TouchCamera.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/LayoutSpace.h"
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
// Past 250, with the park's ground known, the zoom goes on out until the whole park is in view, by a share of
// its size (a wheel notch is about a tenth), so the far end is a few notches away and not dozens.
constexpr float kFarShare = 40.f;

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

// A window that changed its shape fits the ground again.
void TouchCamera::LateUpdate() {
    if (!ground || mainCamera == nullptr) return;
    if (mainCamera->pixelWidth == _fittedWidth && mainCamera->pixelHeight == _fittedHeight) return;
    _fittedWidth = mainCamera->pixelWidth;
    _fittedHeight = mainCamera->pixelHeight;
    FitZoomToGround(ZoomFit::Fill);
    KeepGroundInView();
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

void TouchCamera::OnSwipe(const platform::Gesture& gesture) { Pan(gesture); }

void TouchCamera::OnTouchDown(const platform::Gesture& gesture) { Pan(gesture); }

// The camera moves against the finger, so the ground under the finger follows it.
void TouchCamera::Pan(const platform::Gesture& gesture) {
    if (InTutorial()) return;
    const platform::Vector2 delta = gesture.deltaPosition;
    platform::Vector3 move;
    if (followPointer && mainCamera != nullptr) {
        // The ground point that was under the pointer is brought to where the pointer is now.
        const platform::Vector3 was =
            mainCamera->ScreenToGround(gesture.position.x - delta.x, gesture.position.y - delta.y);
        move = was - mainCamera->ScreenToGround(gesture.position.x, gesture.position.y);
    } else {
        const float step = platform::Time::smoothDeltaTime() * static_cast<float>(speed);
        move = forward * (step * -delta.y) + right * (step * -delta.x);
    }
    platform::Vector3& position = transform().localPosition;
    position.x += move.x;
    position.z += move.z;
    KeepGroundInView();
}

void TouchCamera::ScrollTo(const platform::Vector3& place) {
    if (!InTutorial()) ScrollToForTutorial(place);
}

void TouchCamera::ScrollToForTutorial(const platform::Vector3& place) {
    if (mainCamera == nullptr) return;
    const float middle = (CoveredBottomPixels() + mainCamera->pixelHeight - CoveredTopPixels()) / 2.f;
    const platform::Vector3 centre = mainCamera->ScreenToGround(mainCamera->pixelWidth / 2.f, middle);
    // The ground point drawn where `place` is drawn, so a raised tap box ends up in the middle too.
    const platform::Vector3 seen = mainCamera->WorldToScreenPoint(place);
    const platform::Vector3 wanted = mainCamera->ScreenToGround(seen.x, seen.y);
    platform::Vector3& position = transform().localPosition;
    position.x += wanted.x - centre.x;
    position.z += wanted.z - centre.z;
    KeepGroundInView();
}

namespace {

// Within [low, high]; the middle of the two when the range is empty.
float Fit(float value, float low, float high) { return low <= high ? std::clamp(value, low, high) : (low + high) / 2.f; }

}  // namespace

float TouchCamera::CoveredTopPixels() const { return coveredTop * platform::LayoutSpace::Current().scale; }
float TouchCamera::CoveredBottomPixels() const { return coveredBottom * platform::LayoutSpace::Current().scale; }

// The ground seen in the part of the view the HUD leaves free, as offsets from the camera's place.
TouchCamera::GroundArea TouchCamera::FreeView() const {
    const float width = mainCamera->pixelWidth;
    const float height = mainCamera->pixelHeight;
    GroundArea seen{};
    bool first = true;
    for (float y : {CoveredBottomPixels(), height - CoveredTopPixels()}) {
        for (float x : {0.f, width}) {
            const platform::Vector3 at = mainCamera->ScreenToGround(x, y) - transform().position();
            seen.minX = first ? at.x : std::min(seen.minX, at.x);
            seen.maxX = first ? at.x : std::max(seen.maxX, at.x);
            seen.minZ = first ? at.z : std::min(seen.minZ, at.z);
            seen.maxZ = first ? at.z : std::max(seen.maxZ, at.z);
            first = false;
        }
    }
    return seen;
}

// An orthographic view's ground grows with the zoom, so one ratio brings the view within the ground (Fill) or
// the ground within the view (Whole).
void TouchCamera::FitZoomToGround(ZoomFit fit) {
    const GroundArea seen = FreeView();
    const float acrossX = (ground->maxX - ground->minX) / (seen.maxX - seen.minX);
    const float acrossZ = (ground->maxZ - ground->minZ) / (seen.maxZ - seen.minZ);
    const float ratio = std::min(1.f, fit == ZoomFit::Fill ? std::min(acrossX, acrossZ) : std::max(acrossX, acrossZ));
    if (ratio < 1.f)
        mainCamera->orthographicSize = std::max(kZoomInSmallest, mainCamera->orthographicSize * ratio);
}

void TouchCamera::KeepGroundInView() {
    platform::Vector3& position = transform().localPosition;
    if (!ground || mainCamera == nullptr) {
        position.x = std::clamp(position.x, kMinX, kMaxX);
        position.z = std::clamp(position.z, kMinZ, kMaxZ);
        return;
    }
    FitZoomToGround(ZoomFit::Whole);
    const GroundArea seen = FreeView();
    position.x = Fit(position.x, ground->minX - seen.minX, ground->maxX - seen.maxX);
    position.z = Fit(position.z, ground->minZ - seen.minZ, ground->maxZ - seen.maxZ);
}

void TouchCamera::OnPinchOut(const platform::Gesture& gesture) {
    const float change = gesture.deltaPinch / static_cast<float>(pinch);
    if (ground && mainCamera != nullptr && mainCamera->orthographicSize > kZoomOutLargest) {
        ZoomFar(1.f / (1.f + change / kFarShare));
        return;
    }
    Zoom(-change, kZoomInSmallest, kZoomInLargest);
}

// With the ground known, what a pinch would take past 250 goes on out by shares (a large wheel turn as well).
void TouchCamera::OnPinchIn(const platform::Gesture& gesture) {
    const float change = gesture.deltaPinch / static_cast<float>(pinch);
    if (!ground || mainCamera == nullptr) {
        Zoom(change, kZoomOutSmallest, kZoomOutLargest);
        return;
    }
    const float size = mainCamera->orthographicSize;
    if (size >= kZoomOutLargest) {
        ZoomFar(1.f + change / kFarShare);
        return;
    }
    const float beyond = size + change - kZoomOutLargest;
    Zoom(change, kZoomOutSmallest, kZoomOutLargest);
    if (beyond > 0.f) ZoomFar(1.f + beyond / kFarShare);
}

// Beyond the rules' range the zoom scales by `factor`: it never comes back in past 250 this way, and the
// ground's fit stops it going out past the whole park.
void TouchCamera::ZoomFar(float factor) {
    if (InTutorial()) return;
    mainCamera->orthographicSize = std::max(kZoomOutLargest, mainCamera->orthographicSize * factor);
    KeepGroundInView();
}

void TouchCamera::Zoom(float change, float smallest, float largest) {
    if (InTutorial() || mainCamera == nullptr) return;
    mainCamera->orthographicSize = std::clamp(mainCamera->orthographicSize + change, smallest, largest);
    if (ground) KeepGroundInView();  // a wider view may reach past the ground's edge
}

void TouchCamera::OnSimpleTap(const platform::Gesture& gesture) {
    if (gesture.pickedObject == nullptr) return;
    const platform::GameObject& picked = *gesture.pickedObject;
    switch (picked.layer) {
        case kEnclosureLayer: OpenEnclosure(picked.name); break;
        case kOpenLaneLayer:
        case kClosedLaneLayer:
        case kLanePostLayer: ShowScreen("lanes"); break;
        case kBusStopLayer: ShowScreen("boat"); break;
        case kFieldShopLayer: OpenFieldShop(picked.name); break;
        default: break;
    }
}
