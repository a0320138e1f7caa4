#include "ui/tutorialmsgUI.h"

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/LayoutSpace.h"
#include "ui/TutorialUI.h"

bool tutorialmsgUI::IsMessageStep(const std::string& step) {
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

void tutorialmsgUI::PlaceAwayFrom(const std::optional<platform::Rect>& hole) {
    auto* region = gameObject().GetComponent<platform::LayoutRegion>();
    if (region == nullptr) return;
    const float middle = platform::LayoutSpace::Current().height / 2.f;
    const bool holeAbove = hole && hole->y + hole->height / 2.f < middle;
    const Pin& wanted = holeAbove ? bottomPin : topPin;
    region->anchorX = wanted.anchorX;
    region->anchorY = wanted.anchorY;
    region->pinX = wanted.pinX;
    region->pinY = wanted.pinY;
    region->unit = wanted.unit;
}
