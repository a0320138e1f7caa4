#include "ui/TutorialUI.h"

#include <utility>

#include "ui/ScreenExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GameTime.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Placement.h"
#include "ui/MessageBoxUtility.h"
#include "ui/tutorialmsgUI.h"

namespace {

constexpr const char* kParkRoot = "Park";

GameDocument& Document() { return Singleton<GameDocument>::Instance(); }
platform::ScreenRegistry& Registry() { return platform::ScreenRegistry::Current(); }

// A screen that is registered but not visible counts as absent, so its widgets are not uncovered.
platform::UIElement* ShownScreen(const std::string& name) {
    const auto elements = Registry().GetUiElements(name, MessageBoxUtility::kCategory);
    if (elements.empty() || !elements.front()->isVisible()) return nullptr;
    return elements.front();
}

// The `index`-th active object named `name` under `object`, depth first.
platform::GameObject* FindShown(platform::GameObject& object, const std::string& name, int& index) {
    // An inactive object hides its whole subtree from the search, so hidden rows are not counted.
    if (!object.activeInHierarchy()) return nullptr;
    // The index is shared by the whole recursion and drops only on a name match: starting from 1,
    // the first match lowers it to 0 and the second is returned.
    if (object.name == name && index-- == 0) return &object;
    for (platform::Transform* child : object.transform().children())
        if (auto* found = FindShown(child->gameObject(), name, index)) return found;
    return nullptr;
}

// The park object of that name: under the park's root when there is one, so a widget or a screen that shares
// the name is never taken for it.
platform::GameObject* FindParkObject(platform::Engine& engine, const std::string& name) {
    // Once there is a park root its answer is final: a name not found under it gives null, with no
    // search of the rest of the scene.
    if (platform::GameObject* park = engine.Find(kParkRoot)) {
        int first = 0;
        return FindShown(*park, name, first);
    }
    return engine.Find(name);
}

tutorialmsgUI* MessagePanel() {
    const auto elements = Registry().GetUiElements(TutorialUI::kMessageName, MessageBoxUtility::kCategory);
    return elements.empty() ? nullptr : elements.front()->gameObject().GetComponent<tutorialmsgUI>();
}

bool IsBoxOpen() { return ShownScreen("MessageBox_OK") != nullptr || ShownScreen("MessageBox_YESNO") != nullptr; }

// The welcome waits until the popups of what the player just received (the attendance's diamonds and its
// note) have gone, so it never opens over them.
constexpr double kPopupWaitSeconds = 3.0;

bool IsPopupShown() { return ShownScreen("itemgettoast") != nullptr || ShownScreen("Toast") != nullptr; }

}  // namespace

void TutorialUI::Init() {
    UIBase::Init();
    // The children must exist by now. Without "unmask" Uncover does nothing, and without "target"
    // a park object cannot be uncovered.
    rectTr = gameObject().GetComponent<platform::RectArea>();
    if (auto* child = transform().Find("target")) target = child->gameObject().GetComponent<platform::Picture>();
    if (auto* child = transform().Find("unmask")) unMask = child->gameObject().GetComponent<platform::CutOutMask>();
}

void TutorialUI::BeforeShow() {
    UIBase::BeforeShow();
    if (skipHint != nullptr) skipHint->text = ExtensionMethods::GetTranslateText("tutorial_skip_hint");
}

void TutorialUI::StartTutorial() {
    // The flag and the back key are taken before the routine starts, because with an empty list it
    // goes straight to EndTutorial, which releases both.
    Document().IsTutorial = true;
    _backKey = Registry().TakeBackKey([this] { return OnBackKey(); });
    _routine = StartCoroutine(CoTutorial());
}

platform::Routine TutorialUI::CoTutorial() {
    // A toast that lingers (another notice arriving meanwhile) never holds the tutorial back for long.
    const double until = platform::Time::time() + kPopupWaitSeconds;
    while (IsPopupShown() && platform::Time::time() < until) co_await platform::NextFrame{};
    for (const TutorialObject& step : tutorialList) {
        if (!step.targetTr.empty()) BringIntoView(step.targetTr);
        nowstep = step.name;
        Uncover(step);
        Document().LogEvent(step.name);
        if (!step.message.empty())
            if (tutorialmsgUI* panel = MessagePanel()) panel->SetData(ExtensionMethods::GetTranslateText(step.message));
        while (inputTxt != step.name) {
            co_await platform::NextFrame{};
            // Screens move and rows come and go while the player reads: follow the element.
            Uncover(step);
        }
        inputTxt.clear();
    }
    _routine = {};  // this routine is ending by itself
    EndTutorial();
}

void TutorialUI::Next(const std::string& name) {
    // A report counts only for the step now waiting; one that comes early or late is dropped, not
    // remembered.
    if (name == nowstep) inputTxt = name;
}

void TutorialUI::EndTutorial() {
    // Stops the routine on a skip; when the steps run out, CoTutorial has already emptied the
    // handle, so it does not stop itself.
    if (_routine) StopCoroutine(std::exchange(_routine, {}));
    _backKey.Dispose();
    nowstep.clear();
    inputTxt.clear();
    Registry().HideUiElement(kName, MessageBoxUtility::kCategory, false, false);
    Registry().HideUiElement(kMessageName, MessageBoxUtility::kCategory, false, false);
    Document().IsTutorial = false;
}

// The scene is going: the camera must not stay locked for the next one.
void TutorialUI::OnDestroy() {
    // nowstep is filled from the first step until EndTutorial clears it, so it tells whether a
    // tutorial is still running.
    if (!nowstep.empty()) Document().IsTutorial = false;
}

void TutorialUI::Uncover(const TutorialObject& step) {
    if (unMask == nullptr) return;
    const std::optional<platform::Rect> hole = UncoverTarget(step);
    if (!hole) unMask->FitToNothing();
    if (tutorialmsgUI* panel = MessagePanel()) panel->PlaceAwayFrom(hole);
}

std::optional<platform::Rect> TutorialUI::UncoverTarget(const TutorialObject& step) {
    if (!step.targetTr.empty())
        if (auto hole = UncoverParkObject(step.targetTr)) return hole;
    if (target != nullptr) target->gameObject().SetActive(false);
    if (step.targetRectTr) return UncoverScreenPlace(*step.targetRectTr);
    return std::nullopt;
}

std::optional<platform::Rect> TutorialUI::UncoverScreenPlace(const TutorialObject::ScreenPlace& place) {
    platform::UIElement* screen = ShownScreen(place.screen);
    if (screen == nullptr) return std::nullopt;
    int index = place.index;
    platform::GameObject* object = FindShown(screen->gameObject(), place.object, index);
    const auto* area = object != nullptr ? object->GetComponent<platform::RectArea>() : nullptr;
    if (area == nullptr) return std::nullopt;
    // The place is on another screen, in its region's units: the hole is in the cover's own.
    const platform::Rect hole =
        platform::Placement::Between(area->rect, *object, unMask->gameObject(), platform::LayoutSpace::Current());
    unMask->FitTo(hole);
    return hole;
}

std::optional<platform::Rect> TutorialUI::UncoverParkObject(const std::string& name) {
    platform::GameObject* object = FindParkObject(gameObject().engine(), name);
    if (object == nullptr || target == nullptr || rectTr == nullptr) return std::nullopt;
    const platform::Rect canvas = rectTr->rect;
    const platform::Vector3 at = ExtensionMethods::GetUICameraPos(object->transform().position(), canvas);
    const platform::Rect frame{canvas.x + at.x - kTargetSize / 2.f, canvas.y + at.y - kTargetSize / 2.f, kTargetSize,
                               kTargetSize};
    target->gameObject().SetActive(true);
    if (auto* area = target->gameObject().GetComponent<platform::RectArea>()) area->rect = frame;
    unMask->FitTo(frame);
    return frame;
}

// The camera is locked while the tutorial runs, so the tutorial itself moves it over the park object the
// player must tap.
void TutorialUI::BringIntoView(const std::string& name) {
    platform::GameObject* object = FindParkObject(gameObject().engine(), name);
    platform::Camera* camera = platform::Camera::main();
    if (object == nullptr || camera == nullptr) return;
    if (moveCamera) return moveCamera(object->transform().position());
    const platform::Vector3 centre = camera->ScreenToGround(camera->pixelWidth / 2.f, camera->pixelHeight / 2.f);
    const platform::Vector3 wanted = object->transform().position();
    platform::Vector3& position = camera->transform().localPosition;
    position.x += wanted.x - centre.x;
    position.z += wanted.z - centre.z;
}

// A box on screen is answered first; otherwise the player is asked whether to leave the tutorial.
bool TutorialUI::OnBackKey() {
    if (IsBoxOpen()) return false;
    // The tutorial goes on waiting behind the question; only the callback ends it.
    MessageBoxUtility::ShowMessage_YESNO(ExtensionMethods::GetTranslateText("tutorial_skip_msg"),
                                         [this] { EndTutorial(); });
    return true;
}
