#include "ui/tutorialmsgUI.h"

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/LayoutSpace.h"
#include "ui/TutorialUI.h"

bool tutorialmsgUI::IsMessageStep(const std::string& step) {
    // These names must match the step list: a words-only step missing here would have its panel
    // closed without being reported as done.
    return step == "step00" || step == "step11" || step == "step12";
}

void tutorialmsgUI::Init() {
    UIBase::Init();
    if (mainBtn == nullptr) return;
    gameObject().Disposables().Add(mainBtn->onClick().Subscribe([this](const platform::Unit&) {
        if (tutorialUI != nullptr && IsMessageStep(tutorialUI->nowstep))
            Singleton<GameDocument>::Instance().NextTutorial(tutorialUI->nowstep);
        platform::ScreenRegistry::Current().HideUiElement(TutorialUI::kMessageName, MessageBoxUtility::kCategory,
                                                          false, false);
    }));
}

void tutorialmsgUI::SetData(const std::string& text) {
    if (msg != nullptr) msg->text = text;
    if (mainBtn != nullptr) mainBtn->gameObject().SetActive(tutorialUI == nullptr || IsMessageStep(tutorialUI->nowstep));
    platform::ScreenRegistry::Current().ShowUiElement(TutorialUI::kMessageName, MessageBoxUtility::kCategory, false,
                                                      false);
}

namespace {

// The panel's rectangle in the window's layout units when pinned by `pin`.
platform::Rect Pinned(const platform::Rect& panel, const tutorialmsgUI::Pin& pin, const platform::LayoutSpace& space) {
    const float x = pin.anchorX * space.width + (panel.x - pin.pinX) * pin.unit;
    const float y = pin.anchorY * space.height + (panel.y - pin.pinY) * pin.unit;
    return {x, y, panel.width * pin.unit, panel.height * pin.unit};
}

bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// The side away from the hole first, then the other side; where neither leaves the hole free (a short window
// with the target in its middle) the same two at two thirds of the size.
void tutorialmsgUI::PlaceAwayFrom(const std::optional<platform::Rect>& hole) {
    auto* region = gameObject().GetComponent<platform::LayoutRegion>();
    if (region == nullptr || Panel == nullptr) return;
    const platform::LayoutSpace& space = platform::LayoutSpace::Current();
    const bool holeAbove = hole && hole->y + hole->height / 2.f < space.height / 2.f;
    const Pin away = holeAbove ? bottomPin : topPin;
    const Pin other = holeAbove ? topPin : bottomPin;
    const auto smaller = [](Pin pin) {
        pin.unit *= 2.f / 3.f;
        return pin;
    };
    Pin chosen = away;
    if (hole) {
        for (const Pin& pin : {away, other, smaller(away), smaller(other)}) {
            chosen = pin;
            if (!Overlaps(Pinned(Panel->rect, pin, space), *hole)) break;
        }
    }
    region->anchorX = chosen.anchorX;
    region->anchorY = chosen.anchorY;
    region->pinX = chosen.pinX;
    region->pinY = chosen.pinY;
    region->unit = chosen.unit;
}
