#include "app/LoginUI.h"

#include <string>
#include <utility>

#include "platform/cloud/CloudRemote.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/ui/ScreenRegistry.h"
#include "services/LoginManager.h"
#include "settings/cloudremoteUI.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

constexpr Rect kGoogleButton{160.f, 760.f, 400.f, 110.f};
constexpr Rect kGuestButton{160.f, 910.f, 400.f, 110.f};

}  // namespace

void LoginUI::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    if (googleBtn != nullptr)
        bag.Add(googleBtn->onClick().Subscribe([this](const platform::Unit&) { OnGoogle(); }));
    if (guestBtn != nullptr)
        bag.Add(guestBtn->onClick().Subscribe([this](const platform::Unit&) { OnGuest(); }));
    // Without history: the back key must not put the choice away while the start scene waits for it.
    bag.Add(Singleton<LoginManager>::Instance().ChoiceRequested().Subscribe([this](const platform::Unit&) {
        // Asked again after an account sign-in: the remote refused or was not there, so the next account
        // choice lets the player mend its settings first.
        if (_triedAccount) _askRemote = true;
        Translate();
        platform::ScreenRegistry::Current().ShowUiElement(kName, kCategory, false, false);
    }));
}

// On the desktop an account is the cloud remote answering with the stored credentials. Without a remote set
// up (or after one did not answer) the player sets it first, over the choice, which stays open should the
// player close that screen instead.
void LoginUI::OnGoogle() {
    const bool configured = platform::CloudRemote::Load(platform::CloudRemote::DefaultFolder()).configured();
    if ((_askRemote || !configured) && cloudremoteUI::Open([this] { SignIn(); })) return;
    SignIn();
}

// The screen goes at once, before the sign-in can answer: should it fail, the choice is asked for again and
// must find the screen closed so that it can open it.
void LoginUI::SignIn() {
    _triedAccount = true;
    Close();
    Singleton<LoginManager>::Instance().SocialLogin(ELoginType::Google);
}

// In the language chosen by the time the choice is asked for.
void LoginUI::Translate() const {
    for (auto [button, term] : {std::pair{googleBtn, kGoogleTerm}, std::pair{guestBtn, kGuestTerm}}) {
        if (button == nullptr) continue;
        if (platform::Transform* label = button->transform().Find("label"))
            label->gameObject().GetComponent<platform::Text>()->text = platform::Localization::Translate(term);
    }
}

void LoginUI::OnGuest() {
    MessageBoxUtility::ShowMessage_YESNO(platform::Localization::Translate(kGuestQuestionTerm), [] {
        Singleton<LoginManager>::Instance().LocalLogin();
        Close();
    });
}

void LoginUI::Close() {
    platform::ScreenRegistry::Current().HideUiElement(kName, kCategory, false, false);
}

LoginUI* LoginUI::Create(platform::Engine& engine, platform::Transform* parent) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, parent, kName, kCategory, ScreenParts::kFullScreen);
    auto& login = screen.AddComponent<LoginUI>();
    login.googleBtn =
        &ScreenParts::AddButton(engine, screen.transform(), "googleBtn", kGoogleButton, "Google Play");
    login.guestBtn = &ScreenParts::AddButton(engine, screen.transform(), "guestBtn", kGuestButton, "Guest");
    return &login;
}
