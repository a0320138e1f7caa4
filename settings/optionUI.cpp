#include "settings/optionUI.h"

#include <cmath>

#include <tuple>

#include "services/BuildSettings.h"
#include "services/FrameCap.h"
#include "services/LoginManager.h"
#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/cloud/SavedGames.h"
#include "platform/services/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AccountService.h"
#include "platform/services/AddressOpener.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "platform/widgets/Picture.h"
#include "services/UiScale.h"
#include "ui/MessageBoxUtility.h"
#include "settings/ButtonAction.h"
#include "settings/SettingsLook.h"
#include "settings/cloudremoteUI.h"
#include "ui/ScreenParts.h"

namespace {

std::string GetTranslateText(const std::string& term) { return ExtensionMethods::GetTranslateText(term); }

// Skips the first value the subscription receives and passes later ones to the bus. The
// subscription is held by the slider's own object. The bus name is captured as a bare pointer, so
// it must outlive that object; the class's string constants do.
void StoreVolume(platform::Slider* slider, const char* bus) {
    if (slider == nullptr) return;
    slider->gameObject().Disposables().Add(slider->onValueChanged().SkipFirst().Subscribe(
        [bus](float value) { platform::SoundPlayer::Current().SetBusVolume(bus, value); }));
}

void StoreMute(platform::Toggle* mute, const char* bus) {
    if (mute == nullptr) return;
    mute->gameObject().Disposables().Add(mute->isOn().SkipFirst().Subscribe(
        [bus](bool muted) { platform::SoundPlayer::Current().SetBusMuted(bus, muted); }));
}

// The slider's value as a whole percentage, or that the bus is muted.
void ShowVolume(const platform::Slider* slider, const platform::Toggle* mute, platform::Text* value) {
    if (slider == nullptr || value == nullptr) return;
    if (mute != nullptr && mute->isOn().Value()) {
        value->text = GetTranslateText("option_muted");
        return;
    }
    const int percent = static_cast<int>(std::lround(slider->normalizedValue() * 100.f));
    value->text = ExtensionMethods::Format(GetTranslateText("option_volume_value"), {std::to_string(percent)});
}

// The software centre shows the game's page; a desktop without one is told so rather than seeing nothing.
void OpenRatingPage() {
    platform::Application::OpenURL(BuildSettings::kRatingAddress, [] {
        MessageBoxUtility::ShowMessage_OK(
            ExtensionMethods::Format(GetTranslateText("rate_no_store"), {BuildSettings::kRatingAddress}), {});
    });
}

void OpenScreen(const char* name) {
    platform::ScreenRegistry::Current().ShowUiElement(name, MessageBoxUtility::kCategory, true, false);
}

}  // namespace

void optionUI::Init() {
    UIBase::Init();
    StoreVolume(musicSlider, kMusicBus);
    StoreVolume(afxSlider, kEffectsBus);
    StoreMute(musicMute, kMusicBus);
    StoreMute(afxMute, kEffectsBus);
    // The values follow every drag and every mute, in the language of the moment.
    for (platform::Slider* slider : {musicSlider, afxSlider})
        if (slider != nullptr)
            slider->gameObject().Disposables().Add(slider->onValueChanged().Subscribe([this](float) { ShowVolumes(); }));
    for (platform::Toggle* mute : {musicMute, afxMute})
        if (mute != nullptr)
            mute->gameObject().Disposables().Add(mute->isOn().Subscribe([this](bool) { ShowVolumes(); }));
    OnClick(evaluationBtn, [] { OpenRatingPage(); });
    OnClick(leaderBoardBtn, [] { OpenScreen("leaderboard"); });
    OnClick(TermBtn, [] { OpenDocument(kTermsDocument); });
    OnClick(privacyBtn, [] { OpenDocument(kPrivacyDocument); });
    OnClick(saveBtn, [this] { OnSave(); });
    OnClick(loadBtn, [this] { OnLoad(); });
    OnClick(federationBtn, [this] { OnFederation(); });
    OnClick(languageBtn, [] { OpenScreen("language"); });
    OnClick(creditBtn, [] { OpenScreen("credit"); });
    OnClick(frameCapBtn, [this] {
        FrameCaps::Store(FrameCaps::Next(FrameCaps::Stored()));
        ShowFrameCap();
    });
    OnClick(closeBtn, [] { platform::ScreenRegistry::Current().BackButtonEvent(); });
    OnClick(uiScaleBtn, [this] {
        UiScale::Choose(UiScale::Next(UiScale::Chosen()));
        ShowUiScale();
    });
}

// "Automatic", or the chosen scale as a percentage.
void optionUI::ShowUiScale() const {
    auto* label = uiScaleBtn != nullptr ? uiScaleBtn->gameObject().GetComponentInChildren<platform::Text>(true) : nullptr;
    if (label == nullptr) return;
    const float chosen = UiScale::Chosen();
    label->text = chosen > 0.f ? std::to_string(static_cast<int>(std::lround(chosen * 100.f))) + "%"
                               : GetTranslateText("option_uiscale_auto");
}

void optionUI::ShowVolumes() const {
    ShowVolume(musicSlider, musicMute, musicValueTxt);
    ShowVolume(afxSlider, afxMute, afxValueTxt);
}

void optionUI::AfterShow() {
    auto& sound = platform::SoundPlayer::Current();
    if (musicSlider != nullptr) musicSlider->SetValue(sound.GetBusVolume(kMusicBus, 1.f));
    if (afxSlider != nullptr) afxSlider->SetValue(sound.GetBusVolume(kEffectsBus, 1.f));
    if (musicMute != nullptr) musicMute->SetIsOn(sound.IsBusMuted(kMusicBus));
    if (afxMute != nullptr) afxMute->SetIsOn(sound.IsBusMuted(kEffectsBus));
    // On the desktop a player signed in without a cloud remote links one the same way a guest does.
    const bool guest = Singleton<DataManager>::Instance().USER.logintype == ELoginType::Guest;
    if (federationBtn != nullptr) federationBtn->gameObject().SetActive(guest || !CloudSignedIn());
    Retranslate();
}

void optionUI::Retranslate() {
    texts.Translate();
    ShowUiScale();
    ShowFrameCap();
    ShowVolumes();
}

void optionUI::ShowFrameCap() {
    if (frameCapBtn == nullptr) return;
    const FrameCap cap = FrameCaps::Stored();
    const std::string rate =
        cap == FrameCap::Vsync ? GetTranslateText("option_framecap_vsync") : std::to_string(static_cast<int>(cap));
    frameCapBtn->transform().Find("label")->gameObject().GetComponent<platform::Text>()->text =
        ExtensionMethods::Format(GetTranslateText("option_framecap"), {rate});
}

bool optionUI::CloudSignedIn() { return platform::SavedGames::Current().IsSignedIn(); }

void optionUI::OpenDocument(const std::string& name) {
    const auto address = platform::AddressOpener::ShippedDocument(name);
    if (address) platform::Application::OpenURL(*address);
    else MessageBoxUtility::ShowMessage_OK(GetTranslateText("document_missing"), {});
}

std::string optionUI::WithCloudReport(const std::string& term) {
    // This reads the report of the last cloud operation, so call it from that operation's callback
    // and not before. With the reason "timeout" the box shows the translated text and, on the next
    // line, "(timeout)"; an empty reason or path adds no line.
    const auto& report = Singleton<SaveLoadController>::Instance().LastCloudReport();
    std::string text = GetTranslateText(term);
    if (!report.reason.empty()) text += "\n(" + report.reason + ")";
    if (!report.keptCopy.empty())
        text += "\n" + ExtensionMethods::Format(GetTranslateText("cloud_copy_kept"), {report.keptCopy.string()});
    return text;
}

void optionUI::OnSave() {
    if (!CloudSignedIn()) return MessageBoxUtility::ShowMessage_OK(GetTranslateText("auth_err"), {});
    MessageBoxUtility::ShowMessage_YESNO(GetTranslateText("save_msg"), [] {
        auto& document = Singleton<GameDocument>::Instance();
        document.ShowLoadingImage();
        // The callback may run after this handler has returned. It can hold the document by
        // reference because that is the singleton, not a local of the handler.
        Singleton<SaveLoadController>::Instance().SaveToCloud([&document](bool success) {
            document.HideLoadingImage();
            if (success) {
                // The game quits once the player confirms the success box; after a failure it
                // carries on.
                MessageBoxUtility::ShowMessage_OK(WithCloudReport("save_success"), [] { platform::Application::Quit(); });
            } else {
                MessageBoxUtility::ShowMessage_OK(WithCloudReport("save_fail"), {});
            }
        });
    });
}

void optionUI::OnLoad() {
    if (!CloudSignedIn()) return MessageBoxUtility::ShowMessage_OK(GetTranslateText("auth_err"), {});
    MessageBoxUtility::ShowMessage_YESNO(GetTranslateText("load_msg"), [this] {
        auto& document = Singleton<GameDocument>::Instance();
        document.ShowLoadingImage();
        Singleton<SaveLoadController>::Instance().LoadFromCloud([this, &document](bool success) {
            document.HideLoadingImage();
            const std::string told = WithCloudReport(success ? "load_success" : "load_fail");
            // The scene's hook takes over telling the player, so the box below is for a failed
            // load or a scene that set no hook. Doing both would tell the result twice.
            if (success && reloadPark) return reloadPark(told);
            MessageBoxUtility::ShowMessage_OK(told, {});
        });
    });
}

// Linking goes through the cloud remote's settings first, filled with those stored, so a refused password is
// mended here; a scene without that screen links with what is stored.
void optionUI::OnFederation() {
    // Open's false means no settings screen took the callback, so Link has to be started here or
    // the button would do nothing.
    if (!cloudremoteUI::Open([this] { Link(); })) Link();
}

// Signs in to the cloud remote and saves the park there. A failed or cancelled sign-in takes the spinner away
// and says so.
void optionUI::Link() {
    auto& document = Singleton<GameDocument>::Instance();
    document.ShowLoadingImage();
    // Link shows the loading image once, and each way out goes through either this callback or the
    // failed one, which hide it again. A new exit must do the same or the image stays up.
    auto saved = [&document](bool success) {
        document.HideLoadingImage();
        if (success) {
            MessageBoxUtility::ShowMessage_OK(WithCloudReport("fedoration_msg"), [] { platform::Application::Quit(); });
        } else {
            MessageBoxUtility::ShowMessage_OK(WithCloudReport("save_fail"), {});
        }
    };
    auto failed = [&document] {
        document.HideLoadingImage();
        MessageBoxUtility::ShowMessage_OK(GetTranslateText("fedoration_fail"), {});
    };
    // Copies of both callbacks are captured, since a sign-in can answer after Link has returned
    // and its locals are gone.
    auto linked = [saved, failed] {
        if (!CloudSignedIn()) return failed();  // the account is there but no cloud remote answers
        Singleton<SaveLoadController>::Instance().SaveToCloud(saved);
    };
    // An account signed in already gets no answer from a sign-in; the link goes straight on to the save.
    if (platform::AccountService::Current().IsSignedIn()) {
        // The save can start at once here. With an account but no cloud sign-in, only the cloud
        // part is asked for below.
        if (CloudSignedIn()) return linked();
        platform::SavedGames::Current().SignIn([linked, failed](platform::SavedGameAnswer answer) {
            if (answer.ok()) linked();
            else failed();
        });
        // Without this return the social login would start as well, although an account is already
        // signed in.
        return;
    }
    // Reached only with no account signed in. Its success still passes the cloud check in linked
    // before anything is saved.
    Singleton<LoginManager>::Instance().SocialLogin(ELoginType::Google, linked, failed);
}

namespace {

using platform::Rect;

// A wide panel: the sliders and the UI scale on the left, the buttons in two columns on the right. Each
// volume has its name and mute toggle on one line and its slider and value on the next.
constexpr Rect kPanel{0.f, 0.f, 1040.f, 660.f};
constexpr Rect kTitle{40.f, 20.f, 960.f, 80.f};
constexpr Rect kMusicLabel{40.f, 120.f, 300.f, 50.f};
constexpr Rect kMusicMute{350.f, 118.f, 150.f, 54.f};
constexpr Rect kMusicSlider{40.f, 180.f, 340.f, 44.f};
constexpr Rect kMusicValue{390.f, 174.f, 110.f, 56.f};
constexpr Rect kEffectsLabel{40.f, 240.f, 300.f, 50.f};
constexpr Rect kEffectsMute{350.f, 238.f, 150.f, 54.f};
constexpr Rect kEffectsSlider{40.f, 300.f, 340.f, 44.f};
constexpr Rect kEffectsValue{390.f, 294.f, 110.f, 56.f};
constexpr int kVolumeFontSize = 28;
constexpr Rect kScaleLabel{40.f, 360.f, 460.f, 50.f};
constexpr Rect kScaleButton{40.f, 415.f, 460.f, 84.f};

// Ties a button's object name and text term to the optionUI member that will point to it, so
// Create can make the buttons in one loop.
struct ButtonPlace {
    platform::Button* optionUI::*field;
    const char* name;
    const char* term;
};

// Two columns of buttons below the sliders, in reading order.
constexpr ButtonPlace kButtons[] = {
    {&optionUI::saveBtn, "saveBtn", "option_save"},
    {&optionUI::loadBtn, "loadBtn", "option_load"},
    {&optionUI::federationBtn, "federationBtn", "option_link"},
    {&optionUI::leaderBoardBtn, "leaderBoardBtn", "option_leaderboard"},
    {&optionUI::languageBtn, "languageBtn", "option_language"},
    {&optionUI::creditBtn, "creditBtn", "option_credit"},
    {&optionUI::TermBtn, "TermBtn", "option_terms"},
    {&optionUI::privacyBtn, "privacyBtn", "option_privacy"},
    {&optionUI::evaluationBtn, "evaluationBtn", "option_rate"},
    {&optionUI::frameCapBtn, "frameCapBtn", "option_framecap"},
    {&optionUI::closeBtn, "closeBtn", "option_close"},
};

constexpr float kButtonTop = 110.f;
constexpr float kButtonStep = 92.f;  // six rows fit the panel
constexpr float kButtonLeft = 540.f;
constexpr float kButtonColumnStep = 250.f;
constexpr float kButtonWidth = 230.f;
constexpr float kButtonHeight = 80.f;

// The full value is only a starting point; AfterShow replaces it with the bus's volume.
platform::Slider& AddSlider(platform::Engine& engine, platform::Transform& screen, const char* name, Rect rect) {
    auto& slider = ScreenParts::MakeChild(engine, screen, name, rect).AddComponent<platform::Slider>();
    slider.interactable = true;
    slider.SetValue(1.f);
    return slider;
}

platform::Toggle& AddMute(platform::Engine& engine, platform::Transform& screen, const char* name, Rect rect,
                          TranslatedTexts& texts) {
    platform::GameObject& object = ScreenParts::MakeChild(engine, screen, name, rect);
    platform::Text& label = ScreenParts::AddText(engine, object.transform(), "label", rect);
    label.fontSize = kVolumeFontSize;
    texts.Add(label, "option_mute");
    return object.AddComponent<platform::Toggle>();
}

platform::Text& AddValue(platform::Engine& engine, platform::Transform& screen, const char* name, Rect rect) {
    platform::Text& value = AddInkText(engine, screen, name, rect);
    value.fontSize = kVolumeFontSize;
    value.ellipsis = true;
    return value;
}

}  // namespace

optionUI& optionUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<optionUI>();
    platform::Transform& root = screen.transform();
    ScreenParts::MakeChild(engine, root, "panel", kPanel).AddComponent<platform::Picture>();
    for (const auto& [name, rect, term] : {std::tuple{"titleTxt", kTitle, "option_title"},
                                           std::tuple{"musicTxt", kMusicLabel, "option_music"},
                                           std::tuple{"afxTxt", kEffectsLabel, "option_effects"},
                                           std::tuple{"uiScaleTxt", kScaleLabel, "option_uiscale"}}) {
        ui.texts.Add(AddInkText(engine, root, name, rect), term);
    }
    ui.musicSlider = &AddSlider(engine, root, "musicSlider", kMusicSlider);
    ui.afxSlider = &AddSlider(engine, root, "afxSlider", kEffectsSlider);
    ui.musicMute = &AddMute(engine, root, "musicMute", kMusicMute, ui.texts);
    ui.afxMute = &AddMute(engine, root, "afxMute", kEffectsMute, ui.texts);
    ui.musicValueTxt = &AddValue(engine, root, "musicValueTxt", kMusicValue);
    ui.afxValueTxt = &AddValue(engine, root, "afxValueTxt", kEffectsValue);
    ui.uiScaleBtn = &ScreenParts::AddButton(engine, root, "uiScaleBtn", kScaleButton, "");
    int index = 0;
    for (const ButtonPlace& place : kButtons) {
        const Rect rect{kButtonLeft + kButtonColumnStep * static_cast<float>(index % 2),
                        kButtonTop + kButtonStep * static_cast<float>(index / 2),
                        kButtonWidth, kButtonHeight};
        platform::Button& button = ScreenParts::AddButton(engine, root, place.name, rect, "");
        ui.*(place.field) = &button;
        ui.texts.AddLabel(button, place.term);
        ++index;
    }
    return ui;
}
