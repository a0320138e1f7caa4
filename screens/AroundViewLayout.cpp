#include "screens/AroundViewLayout.h"

#include "platform/engine/Camera.h"
#include "platform/widgets/Picture.h"
#include "screens/ParkPanels.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

// In the window's layout units: the close button at the top-right corner, the capture button at the
// bottom's middle, each pinned there by its own part; the park's view fills the rest.
constexpr Rect kClose{0.f, 0.f, 120.f, 64.f};
constexpr Rect kCapture{0.f, 0.f, 200.f, 76.f};
constexpr Rect kCaptureIcon{10.f, 10.f, 56.f, 56.f};
constexpr Rect kCaptureLabel{70.f, 0.f, 124.f, 76.f};
constexpr float kMargin = 12.f;

platform::Transform& AddPart(platform::Engine& engine, platform::Transform& screen, const char* name, float ax, float ay,
                             float pinX, float pinY) {
    platform::GameObject& part = engine.CreateGameObject(name, &screen);
    ScreenParts::Pin(part, ax, ay, pinX, pinY);
    return part.transform();
}

}  // namespace

aroundviewUI& AroundViewLayout::Create(platform::Engine& engine, platform::Transform* canvas, platform::Scene& scene) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, aroundviewUI::kName,
                                                           MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    auto& view = screen.AddComponent<aroundviewUI>();
    platform::Transform& corner =
        AddPart(engine, screen.transform(), "topRight", 1.f, 0.f, kClose.width + kMargin, -kMargin);
    view.closeBtn = &ParkPanels::AddTermButton(engine, corner, "closeBtn", kClose, "button_close");
    platform::Transform& bottom =
        AddPart(engine, screen.transform(), "bottom", 0.5f, 1.f, kCapture.width / 2.f, kCapture.height + kMargin);
    platform::GameObject& capture = ScreenParts::MakeChild(engine, bottom, "captureBtn", kCapture);
    ScreenParts::MakeChild(engine, capture.transform(), "icon", kCaptureIcon)
        .AddComponent<platform::Picture>()
        .sprite = {"camera", ParkPanels::kItemBundle};
    ParkPanels::AddTermText(engine, capture.transform(), "label", kCaptureLabel, "aroundview_capture");
    view.captureBtn = &capture.AddComponent<platform::Button>();
    platform::GameObject& camera = engine.CreateGameObject("Action Camera", nullptr, &scene);
    camera.AddComponent<platform::Camera>().orthographicSize = aroundviewUI::kViewSize;
    camera.SetActive(false);
    view.actionCamera = &camera.transform();
    return view;
}
