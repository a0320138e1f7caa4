#include "settings/languageUI.h"

#include <array>
#include <string_view>

#include "platform/engine/GameObject.h"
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

struct Choice {
    std::string_view toggleName;
    std::string_view language;
    int stored;
};

// The toggle's name, the translation's language, the stored "language".
constexpr std::array<Choice, 4> kChoices{{
    {"Korean", "Korean", 23},
    {"English", "English", 10},
    {"Chinese (Taiwan)", "Taiwan", 40},
    {"Russian", "Russian", 30},
}};

constexpr Rect kPanel{40.f, 300.f, 640.f, 640.f};
constexpr Rect kTitle{100.f, 340.f, 520.f, 80.f};
constexpr float kToggleTop = 450.f;
constexpr float kToggleStep = 120.f;
constexpr Rect kSubmit{100.f, 810.f, 250.f, 90.f};
constexpr Rect kClose{370.f, 810.f, 250.f, 90.f};

}  // namespace

void languageUI::Init() {
    UIBase::Init();
    OnClick(submitBtn, [this] { Submit(); });
    OnClick(closeBtn, [] { platform::ScreenRegistry::Current().BackButtonEvent(); });
}

void languageUI::AfterShow() {
    const std::string& current = platform::Localization::CurrentLanguage();
    if (current == "Korean" && !toggles.empty()) toggles[0]->SetIsOn(true);
    if (current == "English" && toggles.size() > 1) toggles[1]->SetIsOn(true);
    texts.Translate();
}

void languageUI::Submit() {
    if (toggleGroup == nullptr) return;
    const std::vector<platform::Toggle*> on = toggleGroup->ActiveToggles();
    if (on.empty()) return;  // no choice made: nothing changes and the screen stays
    const std::string& name = on.front()->gameObject().name;
    for (const Choice& choice : kChoices) {
        if (choice.toggleName != name) continue;
        platform::Localization::SetCurrentLanguage(std::string(choice.language));
        platform::StoredSettings::Current().SetInt(StoredLanguage::kSetting, choice.stored);
    }
    platform::ScreenRegistry::Current().BackButtonEvent();
}

// Korean and English are always offered (the content has every text in both); the others only when the
// translation content has texts in them.
languageUI& languageUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<languageUI>();
    ScreenParts::MakeChild(engine, screen.transform(), "panel", kPanel).AddComponent<platform::Picture>();
    ui.texts.Add(AddInkText(engine, screen.transform(), "titleTxt", kTitle), "language_title");
    platform::GameObject& group = ScreenParts::MakeChild(engine, screen.transform(), "toggleGroup", kPanel);
    ui.toggleGroup = &group.AddComponent<platform::ToggleGroup>();
    float top = kToggleTop;
    for (const Choice& choice : kChoices) {
        const bool always = choice.language == "Korean" || choice.language == "English";
        if (!always && !platform::Localization::HasLanguage(std::string(choice.language))) continue;
        const Rect rect{100.f, top, 520.f, 100.f};
        platform::GameObject& object = ScreenParts::MakeChild(engine, group.transform(), std::string(choice.toggleName), rect);
        auto& toggle = object.AddComponent<platform::Toggle>();
        toggle.SetGroup(ui.toggleGroup);
        ui.toggles.push_back(&toggle);
        ui.texts.Add(ScreenParts::AddText(engine, object.transform(), "label", rect), "language_" + std::string(choice.language));
        top += kToggleStep;
    }
    ui.submitBtn = &ScreenParts::AddButton(engine, screen.transform(), "submitBtn", kSubmit, "");
    ui.texts.Add(*ui.submitBtn->gameObject().transform().Find("label")->gameObject().GetComponent<platform::Text>(), "language_submit");
    ui.closeBtn = &ScreenParts::AddButton(engine, screen.transform(), "closeBtn", kClose, "");
    ui.texts.Add(*ui.closeBtn->gameObject().transform().Find("label")->gameObject().GetComponent<platform::Text>(), "option_close");
    return ui;
}
