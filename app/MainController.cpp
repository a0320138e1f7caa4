#include "app/MainController.h"

#include "economy/ExtensionMethods.h"
#include "player/SaveLoadController.h"
#include "ui/MessageBoxUtility.h"
#include "ui/UIBase.h"

void MainController::Start() {
    InitScreens();
    TellUnreadableSave();
}

void MainController::InitScreens() {
    for (UIBase* screen : gameObject().engine().FindObjectsOfType<UIBase>()) screen->Init();
}

// Once per run: the unreadable file was kept aside, and the player should know why the park is new.
void MainController::TellUnreadableSave() {
    const auto problem = Singleton<SaveLoadController>::Instance().TakeLoadProblem();
    if (!problem) return;
    MessageBoxUtility::ShowMessage_OK(
        ExtensionMethods::Format(ExtensionMethods::GetTranslateText("save_unreadable_msg"), {*problem}), [] {});
}
