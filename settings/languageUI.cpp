#include "settings/languageUI.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/widgets/Picture.h"
#include "services/StoredLanguage.h"
#include "ui/MessageBoxUtility.h"
#include "settings/ButtonAction.h"
#include "settings/SettingsLook.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

constexpr Rect kPanel{40.f, 300.f, 640.f, 640.f};
constexpr Rect kTitle{100.f, 340.f, 520.f, 80.f};
constexpr Rect kSubmit{100.f, 810.f, 250.f, 90.f};
constexpr Rect kClose{370.f, 810.f, 250.f, 90.f};

// Korean and English are always offered (the content has every text in both); the others only when the
// translation content has texts in them.
bool Offered(const platform::Language& language) {
    return language.name == "Korean" || language.name == "English" ||
           platform::Localization::HasLanguage(std::string(language.name));
}

const platform::Language* ChoiceOf(const std::string& toggleName) {
    for (const platform::Language& language : platform::kLanguages)
        if (language.toggleName == toggleName) return &language;
    return nullptr;
}

}  // namespace

Rect languageUI::ToggleRect(std::size_t index, std::size_t count) {
    const float step = kToggleArea.height / static_cast<float>(std::max<std::size_t>(count, 1));
    const float height = std::min(kToggleHeight, step - kToggleGap);
    const float top = kToggleArea.y + (step - height) / 2.f + step * static_cast<float>(index);
    return {kToggleArea.x, top, kToggleArea.width, height};
}

void languageUI::Init() {
    UIBase::Init();
    OnClick(submitBtn, [this] { Submit(); });
    OnClick(closeBtn, [] { platform::ScreenRegistry::Current().BackButtonEvent(); });
}

void languageUI::AfterShow() {
    const platform::Language* current = platform::FindLanguage(platform::Localization::CurrentLanguage());
    for (platform::Toggle* toggle : toggles)
        if (current != nullptr && toggle->gameObject().name == current->toggleName) toggle->SetIsOn(true);
    texts.Translate();
}

void languageUI::Submit() {
    if (toggleGroup == nullptr) return;
    const std::vector<platform::Toggle*> on = toggleGroup->ActiveToggles();
    if (on.empty()) return;  // no choice made: nothing changes and the screen stays
    if (const platform::Language* choice = ChoiceOf(on.front()->gameObject().name)) {
        platform::Localization::SetCurrentLanguage(std::string(choice->name));
        platform::StoredSettings::Current().SetInt(StoredLanguage::kSetting, choice->stored);
    }
    platform::ScreenRegistry::Current().BackButtonEvent();
}

languageUI& languageUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<languageUI>();
    ScreenParts::MakeChild(engine, screen.transform(), "panel", kPanel).AddComponent<platform::Picture>();
    ui.texts.Add(AddInkText(engine, screen.transform(), "titleTxt", kTitle), "language_title");
    platform::GameObject& group = ScreenParts::MakeChild(engine, screen.transform(), "toggleGroup", kPanel);
    ui.toggleGroup = &group.AddComponent<platform::ToggleGroup>();
    std::vector<const platform::Language*> offered;
    for (const platform::Language& language : platform::kLanguages)
        if (Offered(language)) offered.push_back(&language);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const Rect rect = ToggleRect(i, offered.size());
        const std::string name(offered[i]->toggleName);
        platform::GameObject& object = ScreenParts::MakeChild(engine, group.transform(), name, rect);
        auto& toggle = object.AddComponent<platform::Toggle>();
        toggle.SetGroup(ui.toggleGroup);
        ui.toggles.push_back(&toggle);
        ui.texts.Add(ScreenParts::AddText(engine, object.transform(), "label", rect), std::string(offered[i]->labelTerm));
    }
    ui.submitBtn = &ScreenParts::AddButton(engine, screen.transform(), "submitBtn", kSubmit, "");
    ui.texts.Add(*ui.submitBtn->gameObject().transform().Find("label")->gameObject().GetComponent<platform::Text>(), "language_submit");
    ui.closeBtn = &ScreenParts::AddButton(engine, screen.transform(), "closeBtn", kClose, "");
    ui.texts.Add(*ui.closeBtn->gameObject().transform().Find("label")->gameObject().GetComponent<platform::Text>(), "option_close");
    return ui;
}
