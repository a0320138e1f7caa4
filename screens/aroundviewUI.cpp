/*
 * Swaps the park camera for a close-up camera while the around view is open. SetData aims the
 * second camera and switches it on, AfterShow turns the park camera off, and Hide reverses both.
 * Opening the screen without SetData would leave the close-up camera as it was, which after Init
 * or Hide is off.
 */
#include "screens/aroundviewUI.h"

#include "simulation/AnimalModels.h"
#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "ui/MessageBoxUtility.h"

namespace {

platform::ScreenRegistry& Screens() { return platform::ScreenRegistry::Current(); }

}  // namespace

void aroundviewUI::Init() {
    UIBase::Init();
    mainCamera = platform::Camera::main();
    // Starts the close-up camera switched off, so it does not draw until SetData has aimed it.
    if (actionCamera != nullptr) actionCamera->gameObject().SetActive(false);
    auto& bag = gameObject().Disposables();
    bag.Add(captureBtn->onClick().Subscribe([](const platform::Unit&) {
        Screens().ShowUiElement(kScreenshotScreen, MessageBoxUtility::kCategory, true, false);
    }));
    if (closeBtn != nullptr)
        bag.Add(closeBtn->onClick().Subscribe([](const platform::Unit&) { Screens().BackButtonEvent(); }));
}

// The view is centred half an animal's height above the ground under `pos`, so a whole animal is in it.
void aroundviewUI::SetData(platform::Vector3 pos) {
    if (actionCamera == nullptr) return;
    // The height of `pos` is ignored: with animals 18 tall, a position of (40, 3, -20) gives the
    // target (40, 9, -20).
    _target = {pos.x, AnimalModels::kHeight / 2.f, pos.z};
    // The angles must be set before the position, because the camera's forward direction used
    // below depends on them.
    actionCamera->localEulerAngles = {kTilt, kTurn, 0.f};
    if (auto* camera = actionCamera->gameObject().GetComponent<platform::Camera>()) {
        camera->orthographicSize = kViewSize;
        // Backs away from the target along the line of sight, which keeps the target in the middle
        // of the picture. The projection is orthographic, so kViewSize sets the zoom and the
        // distance does not.
        actionCamera->SetPosition(_target - camera->forward() * kViewDistance);
    }
    actionCamera->gameObject().SetActive(true);
}

platform::Camera* aroundviewUI::ActiveCamera() const {
    if (actionCamera == nullptr || !actionCamera->gameObject().activeInHierarchy()) return nullptr;
    return actionCamera->gameObject().GetComponent<platform::Camera>();
}

void aroundviewUI::AfterShow() { SwitchParkCamera(false); }

void aroundviewUI::Hide() {
    // The park camera comes back before the close-up camera goes, so there is no step in between
    // with both off.
    SwitchParkCamera(true);
    if (actionCamera != nullptr) actionCamera->gameObject().SetActive(false);
    GameDocument& document = Singleton<GameDocument>::Instance();
    // The forced notification reaches subscribers even if the state was already UI.
    document.uiState.SetValueAndForceNotify(EUIState::UI);
    document.NextTutorial("step03");
}

// The capture button stays while the view is open, except while the screenshot screen is taking its picture.
void aroundviewUI::Update() {
    // Visibility is polled because the screenshot screen opens and closes without telling this
    // one.
    const bool open = _uiElement != nullptr && _uiElement->isVisible();
    const bool show = open && !IsScreenshotUp();
    // Compares first, so SetActive is called on a change and not on each update.
    if (captureBtn != nullptr && captureBtn->gameObject().activeSelf() != show) captureBtn->gameObject().SetActive(show);
}

void aroundviewUI::SwitchParkCamera(bool on) {
    if (mainCamera != nullptr) mainCamera->SetEnabled(on);
}

// True as soon as one element registered under the screenshot name is visible; with none
// registered the answer is false.
bool aroundviewUI::IsScreenshotUp() const {
    for (platform::UIElement* element : Screens().GetUiElements(kScreenshotScreen, MessageBoxUtility::kCategory))
        if (element->isVisible()) return true;
    return false;
}
