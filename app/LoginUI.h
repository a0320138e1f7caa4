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
    static constexpr const char* kGuestWarning =
        "게스트 로그인시 저장된 데이터가 사라질 수 있습니다\n계속 진행하시겠습니까?";

    platform::Button* googleBtn = nullptr;
    platform::Button* guestBtn = nullptr;

    void Init() override;

    // The screen with its two buttons under `parent`, hidden until the choice is asked for; its Init is left
    // to the scene's controller, like that of every other screen.
    static LoginUI* Create(platform::Engine& engine, platform::Transform* parent);

private:
    void OnGoogle();
    void OnGuest();
    static void Close();
};
