#pragma once

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "settings/TranslatedTexts.h"
#include "ui/UIBase.h"

// The options ("option"): music and effect volumes (each a slider with its value and a mute toggle), the rating page, the terms and privacy documents, the
// cloud save and load, linking a guest to the cloud, the window's frame cap, the UI scale, and the way to the
// language and credits screens.
class optionUI : public UIBase {
public:
    static constexpr const char* kName = "option";
    static constexpr const char* kMusicBus = "background";
    static constexpr const char* kEffectsBus = "fx";
    static constexpr const char* kTermsDocument = "terms.html";
    static constexpr const char* kPrivacyDocument = "privacy.html";

    platform::Slider* musicSlider = nullptr;
    platform::Slider* afxSlider = nullptr;
    platform::Toggle* musicMute = nullptr;  // on while the bus is muted
    platform::Toggle* afxMute = nullptr;
    platform::Text* musicValueTxt = nullptr;  // "70 %", or "Muted"
    platform::Text* afxValueTxt = nullptr;
    platform::Button* evaluationBtn = nullptr;
    platform::Button* leaderBoardBtn = nullptr;
    platform::Button* TermBtn = nullptr;
    platform::Button* privacyBtn = nullptr;
    platform::Button* saveBtn = nullptr;
    platform::Button* loadBtn = nullptr;
    platform::Button* federationBtn = nullptr;
    platform::Button* languageBtn = nullptr;
    platform::Button* creditBtn = nullptr;
    platform::Button* frameCapBtn = nullptr;  // goes round the window's frame caps: 30, 60, vsync
    platform::Button* closeBtn = nullptr;
    platform::Button* uiScaleBtn = nullptr;  // steps through the UI scales, automatic first
    TranslatedTexts texts;
    // Set by the scene: builds the park again from a record just loaded from the cloud, then tells the player
    // `told`. Without it the result is told at once.
    std::function<void(std::string told)> reloadPark;

    void Init() override;
    void AfterShow() override;
    // The fixed texts, the scale's and the frame cap's labels, in the language just chosen.
    void Retranslate() override;

    static optionUI& Create(platform::Engine& engine, platform::Transform* canvas);

private:
    void ShowUiScale() const;
    void ShowVolumes() const;
    void OnSave();
    void OnLoad();
    void OnFederation();
    void ShowFrameCap();
    void Link();
    static void OpenDocument(const std::string& name);
    static bool CloudSignedIn();
    // The result box: the translated text, then what the cloud operation reported (why it failed, where a
    // copy was kept), so the player knows what happened to the park.
    static std::string WithCloudReport(const std::string& term);
};
