#include "settings/inputnameUI.h"

#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "player/PlayerName.h"
#include "ui/MessageBoxUtility.h"

void inputnameUI::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    if (okBtn != nullptr) bag.Add(okBtn->onClick().Subscribe([this](const platform::Unit&) { Submit(); }));
    if (inputField != nullptr)
        bag.Add(inputField->onSubmit().Subscribe([this](const std::string&) { Submit(); }));
}

void inputnameUI::BeforeShow() {
    UIBase::BeforeShow();
    if (titleText != nullptr) titleText->text = ExtensionMethods::GetTranslateText("inputname_title");
}

void inputnameUI::Submit() {
    const auto name = PlayerName::Clean(inputField != nullptr ? inputField->text() : std::string());
    // Refused text returns before anything is stored or hidden, so the player can correct it in
    // the field.
    if (!name) {
        MessageBoxUtility::ShowMessage_OK(ExtensionMethods::GetTranslateText("inputname_invalid_msg"), [] {});
        return;
    }
    // SavePlayer is told only the kind of save, not the name, so the new value has to be in USER
    // first.
    Singleton<DataManager>::Instance().USER.name.SetValue(*name);
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Name);
    platform::ScreenRegistry::Current().HideUiElement(kName, MessageBoxUtility::kCategory, false, false);
}
