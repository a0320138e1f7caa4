#include "settings/cloudremoteUI.h"

#include <utility>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/Log.h"
#include "platform/cloud/SavedGames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "settings/ButtonAction.h"
#include "ui/MessageBoxUtility.h"

namespace {

using platform::SavedGameStatus;

std::string GetTranslateText(const std::string& term) { return ExtensionMethods::GetTranslateText(term); }

// What the player reads when the remote does not answer as hoped, before the remote's own words.
const char* FailureTerm(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::AuthenticationError: return "cloud_test_denied";
        case SavedGameStatus::TimeoutError: return "cloud_test_unreachable";
        case SavedGameStatus::BadInputError: return "cloud_test_missing";
        default: return "cloud_test_fail";
    }
}

// The translated lead, then the remote's or the system's own words on a line of their own.
void Tell(const char* term, const std::string& reason) {
    MessageBoxUtility::ShowMessage_OK(GetTranslateText(term) + "\n(" + reason + ")", {});
}

}  // namespace

void cloudremoteUI::Init() {
    UIBase::Init();
    OnClick(testBtn, [this] { Test(); });
    OnClick(okBtn, [this] { Connect(); });
    OnClick(closeBtn, [this] {
        _connected = nullptr;
        platform::ScreenRegistry::Current().BackButtonEvent();
    });
    if (folderToggle != nullptr)
        gameObject().Disposables().Add(folderToggle->isOn().Subscribe([this](bool folder) { ShowKind(folder); }));
}

// The stored settings, so a player mending one value keeps the others (the password shows only as dots).
void cloudremoteUI::BeforeShow() {
    UIBase::BeforeShow();
    texts.Translate();
    const platform::CloudRemote stored = platform::CloudRemote::Load(Folder());
    const bool folder = stored.kind == platform::CloudRemote::Kind::Folder;
    if (webdavToggle != nullptr) webdavToggle->SetIsOn(!folder);
    if (folderToggle != nullptr) folderToggle->SetIsOn(folder);
    if (addressField != nullptr) addressField->SetText(stored.address);
    if (userField != nullptr) userField->SetText(stored.user);
    if (passwordField != nullptr) passwordField->SetText(stored.password);
    ShowKind(folder);
}

bool cloudremoteUI::Open(std::function<void()> connected) {
    const auto elements = platform::ScreenRegistry::Current().GetUiElements(kName, MessageBoxUtility::kCategory);
    auto* screen = elements.empty() ? nullptr : elements.front()->gameObject().GetComponent<cloudremoteUI>();
    if (screen == nullptr) {
        platform::Log::Warning("This scene has no cloud remote screen");
        return false;
    }
    screen->_connected = std::move(connected);
    platform::ScreenRegistry::Current().ShowUiElement(kName, MessageBoxUtility::kCategory, true, false);
    return true;
}

platform::CloudRemote cloudremoteUI::Entered() const {
    platform::CloudRemote remote;
    const bool folder = folderToggle != nullptr && folderToggle->isOn().Value();
    remote.kind = folder ? platform::CloudRemote::Kind::Folder : platform::CloudRemote::Kind::WebDav;
    if (addressField != nullptr) remote.address = addressField->text();
    // A folder needs no account; nothing typed for one is kept.
    if (!folder && userField != nullptr) remote.user = userField->text();
    if (!folder && passwordField != nullptr) remote.password = passwordField->text();
    return remote;
}

void cloudremoteUI::Test() {
    Try([](const platform::CloudRemote&) { MessageBoxUtility::ShowMessage_OK(GetTranslateText("cloud_test_ok"), {}); });
}

void cloudremoteUI::Connect() {
    Try([this](const platform::CloudRemote& answered) { Store(answered); });
}

// Asks the remote under the spinner; `answered` runs with the settings it answered to, and any other outcome
// is told with the remote's reason. One question at a time.
void cloudremoteUI::Try(std::function<void(const platform::CloudRemote&)> answered) {
    if (_trying) return;
    const platform::CloudRemote remote = Entered();
    if (const auto problem = remote.Problem()) {
        Tell("cloud_bad_settings", *problem);
        return;
    }
    _trying = true;
    auto& document = Singleton<GameDocument>::Instance();
    document.ShowLoadingImage();
    if (!_check) _check = std::make_unique<platform::RemoteCheck>();
    _check->timeout = checkTimeout;
    _check->Run(remote, [this, remote, alive = gameObject().LifeToken(), answered = std::move(answered)](
                          const platform::SavedGameAnswer& answer) {
        Singleton<GameDocument>::Instance().HideLoadingImage();
        const auto live = alive.lock();
        if (!live || !*live) return;
        _trying = false;
        if (answer.ok()) return answered(remote);
        Tell(FailureTerm(answer.status), answer.reason);
    });
}

// The remote answered: exactly the settings it answered to are kept, the cloud is asked again with them at its
// next use, and the screen goes on with what opened it.
void cloudremoteUI::Store(const platform::CloudRemote& remote) {
    const platform::StorageResult saved = platform::CloudRemote::Save(Folder(), remote);
    if (!saved) {
        Tell("cloud_store_fail", saved.error);
        return;
    }
    platform::Log::Info("The cloud remote is now " + remote.Describe());
    platform::SavedGames::Current().SignOut();
    auto connected = std::exchange(_connected, nullptr);
    auto& registry = platform::ScreenRegistry::Current();
    registry.HideUiElement(kName, MessageBoxUtility::kCategory, false, false);
    registry.ForgetInHistory(kName, MessageBoxUtility::kCategory);
    if (connected) connected();
}

void cloudremoteUI::ShowKind(bool folder) const {
    if (credentials != nullptr) credentials->SetActive(!folder);
}

std::filesystem::path cloudremoteUI::Folder() const {
    return settingsFolder ? *settingsFolder : platform::CloudRemote::DefaultFolder();
}
