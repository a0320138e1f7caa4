/*
 * Builds the credits screen and fills it each time it is shown. Create makes the widgets and
 * registers the title and close label with their terms; AfterShow then translates those and loads
 * the credits document into the body text.
 */
#include "settings/creditUI.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/TextResources.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/widgets/Picture.h"
#include "ui/MessageBoxUtility.h"
#include "settings/SettingsLook.h"
#include "ui/ScreenParts.h"

namespace {

constexpr platform::Rect kPanel{40.f, 120.f, 640.f, 1040.f};
constexpr platform::Rect kTitle{80.f, 150.f, 560.f, 80.f};
constexpr platform::Rect kCredits{80.f, 240.f, 560.f, 780.f};
constexpr platform::Rect kClose{235.f, 1040.f, 250.f, 90.f};

}  // namespace

void creditUI::Init() {
    UIBase::Init();
    // Create sets the button, but the member starts null, so a screen assembled without one still
    // initialises.
    if (closeBtn != nullptr) {
        closeBtn->gameObject().Disposables().Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
    }
}

void creditUI::AfterShow() {
    texts.Translate();
    if (creditTxt == nullptr) return;
    const auto document = platform::TextResources::Load(kDocument);
    // A document that cannot be loaded leaves a translated notice in its place, not a blank panel.
    creditTxt->text = document ? *document : ExtensionMethods::GetTranslateText("document_missing");
}

creditUI& creditUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    auto& ui = screen.AddComponent<creditUI>();
    ScreenParts::MakeChild(engine, screen.transform(), "panel", kPanel).AddComponent<platform::Picture>();
    ui.texts.Add(AddInkText(engine, screen.transform(), "titleTxt", kTitle), "credit_title");
    // Not registered in `texts`: its content is the document, which AfterShow sets itself.
    ui.creditTxt = &AddInkText(engine, screen.transform(), "creditTxt", kCredits);
    ui.creditTxt->fontSize = 22;
    // The caption starts empty because Translate writes it at each showing.
    ui.closeBtn = &ScreenParts::AddButton(engine, screen.transform(), "closeBtn", kClose, "");
    ui.texts.AddLabel(*ui.closeBtn, "option_close");
    return ui;
}
