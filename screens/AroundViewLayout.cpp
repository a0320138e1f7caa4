/*
 * Assembles the around view's objects and stores the close button, the capture button and the
 * camera's transform in the aroundviewUI component, which Create returns.
 */
#include "screens/AroundViewLayout.h"

#include "platform/engine/Camera.h"
#include "platform/widgets/Picture.h"
#include "screens/ParkPanels.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

constexpr Rect kClose{560.f, 40.f, 140.f, 90.f};
constexpr Rect kCapture{235.f, 1120.f, 250.f, 110.f};
// The icon and label use the same coordinates as the button, though they are its children: the
// button spans 235 to 485 across, the icon starts at 250 and the label ends at 480.
constexpr Rect kCaptureIcon{250.f, 1135.f, 80.f, 80.f};
constexpr Rect kCaptureLabel{330.f, 1120.f, 150.f, 110.f};

}  // namespace

aroundviewUI& AroundViewLayout::Create(platform::Engine& engine, platform::Transform* canvas, platform::Scene& scene) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, aroundviewUI::kName,
                                                           MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    auto& view = screen.AddComponent<aroundviewUI>();
    view.closeBtn = &ParkPanels::AddTermButton(engine, screen.transform(), "closeBtn", kClose, "button_close");
    platform::GameObject& capture = ScreenParts::MakeChild(engine, screen.transform(), "captureBtn", kCapture);
    ScreenParts::MakeChild(engine, capture.transform(), "icon", kCaptureIcon)
        .AddComponent<platform::Picture>()
        .sprite = {"camera", ParkPanels::kItemBundle};
    ParkPanels::AddTermText(engine, capture.transform(), "label", kCaptureLabel, "aroundview_capture");
    view.captureBtn = &capture.AddComponent<platform::Button>();
    platform::GameObject& camera = engine.CreateGameObject("Action Camera", nullptr, &scene);
    camera.AddComponent<platform::Camera>().orthographicSize = aroundviewUI::kViewSize;
    // The view receives the transform of an object that is already off, so the camera stays off
    // until something activates it.
    camera.SetActive(false);
    view.actionCamera = &camera.transform();
    return view;
}
