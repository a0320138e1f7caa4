#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/RemoteCheck.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// Where the park's cloud copy lives ("cloudremote"): a WebDAV folder with its user and password, or a synced
// folder. Opened from the account sign-in and the options' link button. "Test" asks the remote whether it
// answers with what is typed; "Connect" does the same and, when it answers, stores the settings (readable by
// the player's account only) and goes on with what opened the screen. The password is drawn as dots and
// never written anywhere else.
class cloudremoteUI : public UIBase {
public:
    static constexpr const char* kName = "cloudremote";

    platform::ToggleGroup* kindGroup = nullptr;
    platform::Toggle* webdavToggle = nullptr;
    platform::Toggle* folderToggle = nullptr;
    platform::TextInput* addressField = nullptr;
    platform::GameObject* credentials = nullptr;  // the user and password rows, hidden for a folder
    platform::TextInput* userField = nullptr;
    platform::TextInput* passwordField = nullptr;
    platform::Button* testBtn = nullptr;
    platform::Button* okBtn = nullptr;
    platform::Button* closeBtn = nullptr;
    TranslatedTexts texts;
    // Where "cloud.txt" is kept; the settings folder in use when unset.
    std::optional<std::filesystem::path> settingsFolder;
    // How long the remote may take to answer a test.
    std::chrono::milliseconds checkTimeout{6000};

    void Init() override;
    void BeforeShow() override;

    // Shows the scene's screen; `connected` runs once the player has stored settings the remote answered to.
    // Closing the screen drops it. False when the scene has no such screen.
    static bool Open(std::function<void()> connected);

    // The settings as typed.
    platform::CloudRemote Entered() const;
    void Test();
    void Connect();

private:
    void Try(std::function<void(const platform::CloudRemote&)> answered);
    void Store(const platform::CloudRemote& remote);
    void ShowKind(bool folder) const;
    std::filesystem::path Folder() const;

    std::function<void()> _connected;
    bool _trying = false;
    std::unique_ptr<platform::RemoteCheck> _check;  // made at the first test: its thread waits for work
};
