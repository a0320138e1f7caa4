#include "settings/creditUI.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/TextResources.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/widgets/Picture.h"
#include "ui/MessageBoxUtility.h"
#include "settings/SettingsLook.h"
#include "ui/ScreenParts.h"

namespace {

// A wide panel, so the credits stand at a size that keeps every stroke of their letters.
constexpr platform::Rect kPanel{-160.f, 120.f, 1040.f, 760.f};
constexpr platform::Rect kTitle{-120.f, 140.f, 960.f, 70.f};
constexpr platform::Rect kCredits{-120.f, 220.f, 470.f, 540.f};
constexpr platform::Rect kCredits2{370.f, 220.f, 470.f, 540.f};
constexpr platform::Rect kClose{235.f, 780.f, 250.f, 84.f};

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
    const auto [first, second] =
        Columns(document ? *document : ExtensionMethods::GetTranslateText("document_missing"));
    creditTxt->text = first;
    if (creditTxt2 != nullptr) creditTxt2->text = second;
}

std::pair<std::string, std::string> creditUI::Columns(const std::string& document) {
    std::size_t best = std::string::npos;
    for (std::size_t at = document.find("\n\n"); at != std::string::npos; at = document.find("\n\n", at + 1)) {
        const auto distance = [&](std::size_t p) { return p > document.size() / 2 ? p - document.size() / 2 : document.size() / 2 - p; };
        if (best == std::string::npos || distance(at) < distance(best)) best = at;
    }
    if (best == std::string::npos) return {document, ""};
    return {document.substr(0, best), document.substr(best + 2)};
}

creditUI& creditUI::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, kName, MessageBoxUtility::kCategory, ScreenParts::kFullScreen);
    ScreenParts::Centre(screen, kPanel);
    auto& ui = screen.AddComponent<creditUI>();
    ScreenParts::MakeChild(engine, screen.transform(), "panel", kPanel).AddComponent<platform::Picture>();
    ui.texts.Add(AddInkText(engine, screen.transform(), "titleTxt", kTitle), "credit_title");
    ui.creditTxt = &AddInkText(engine, screen.transform(), "creditTxt", kCredits);
    ui.creditTxt->fontSize = 19;
    ui.creditTxt2 = &AddInkText(engine, screen.transform(), "creditTxt2", kCredits2);
    ui.creditTxt2->fontSize = 19;
    ui.closeBtn = &ScreenParts::AddButton(engine, screen.transform(), "closeBtn", kClose, "");
    ui.texts.AddLabel(*ui.closeBtn, "option_close");
    return ui;
}
