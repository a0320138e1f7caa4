#pragma once

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "ui/UIBase.h"

// The sign-in choice of the start scene (screen "login", category "SceneStart"): an account or a guest. It
// opens whenever the start-up asks the player to choose, and closes as soon as a choice is made.
class LoginUI : public UIBase {
public:
    static constexpr const char* kName = "login";
    static constexpr const char* kCategory = "SceneStart";
    // Translation terms of its texts: the two buttons and the guest's question.
    static constexpr const char* kGoogleTerm = "login_google";
    static constexpr const char* kGuestTerm = "login_guest";
    static constexpr const char* kGuestQuestionTerm = "login_guest_msg";

    platform::Button* googleBtn = nullptr;
    platform::Button* guestBtn = nullptr;

    void Init() override;

    // The screen with its two buttons under `parent`, hidden until the choice is asked for; its Init is left
    // to the scene's controller, like that of every other screen.
    static LoginUI* Create(platform::Engine& engine, platform::Transform* parent);

private:
    void OnGoogle();
    void SignIn();
    void OnGuest();
    void Translate() const;
    static void Close();

    bool _triedAccount = false;
    bool _askRemote = false;
};
