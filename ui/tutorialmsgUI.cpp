/*
 * Shows one message at a time and closes it from its button. The click handler, subscribed once in
 * Init, reads the tutorial's nowstep at the moment of the click to decide whether it also
 * completes the step.
 */
#include "ui/tutorialmsgUI.h"

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "ui/MessageBoxUtility.h"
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
    platform::ScreenRegistry::Current().ShowUiElement(TutorialUI::kMessageName, MessageBoxUtility::kCategory, false,
                                                      false);
}
