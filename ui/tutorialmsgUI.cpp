#include "ui/tutorialmsgUI.h"

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"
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

namespace {

void Shift(platform::Transform& at, float dy) {
    if (auto* area = at.gameObject().GetComponent<platform::RectArea>()) area->rect.y += dy;
    for (platform::Transform* child : at.children()) Shift(*child, dy);
}

}  // namespace

void tutorialmsgUI::PlaceAwayFrom(const std::optional<platform::Rect>& hole) {
    if (Panel == nullptr) return;
    const bool holeAbove = hole && hole->y + hole->height / 2.f < ScreenParts::kFullScreen.height / 2.f;
    const float wanted = holeAbove ? bottomY : topY;
    if (Panel->rect.y != wanted) Shift(transform(), wanted - Panel->rect.y);
}
