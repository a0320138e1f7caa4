#include "rewards/RewardScreenParts.h"

#include <utility>

#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/UIElement.h"
#include "services/AssetBundleDocument.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"
#include "ui/TranslatedText.h"

namespace RewardScreenParts {

// The header writes the bundle number as a plain constant and does not include the enum. This
// stops the build if the two ever differ.
static_assert(kItemBundle == static_cast<int>(EAssetBundle::item));

namespace {

constexpr float kTitleHeight = 80.f;
constexpr float kCloseSide = 70.f;
constexpr int kTitleFontSize = 44;

}  // namespace

Dialog MakeDialog(platform::Engine& engine, platform::Transform* canvas, const std::string& name,
                  platform::Rect panel) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, name, MessageBoxUtility::kCategory, panel);
    ScreenParts::MakeChild(engine, screen.transform(), "layout", ScreenParts::kFullScreen)
        .AddComponent<platform::OnClickAction>();
    platform::Text& title = AddLabel(engine, screen.transform(), "title",
                                     {panel.x + kCloseSide, panel.y + 20.f, panel.width - 2 * kCloseSide, kTitleHeight},
                                     kTitleFontSize);
    platform::Button& closeBtn = ScreenParts::AddButton(
        engine, screen.transform(), "closeBtn",
        {panel.x + panel.width - kCloseSide - 15.f, panel.y + 15.f, kCloseSide, kCloseSide}, "X");
    ClosesByBack(closeBtn);
    return {screen, title, closeBtn};
}

platform::Picture& AddPicture(platform::Engine& engine, platform::Transform& parent, std::string name,
                              platform::Rect rect, const std::string& sprite) {
    auto& picture = ScreenParts::MakeChild(engine, parent, std::move(name), rect).AddComponent<platform::Picture>();
    picture.sprite = {sprite, kItemBundle};
    return picture;
}

platform::Text& AddLabel(platform::Engine& engine, platform::Transform& parent, std::string name,
                         platform::Rect rect, int fontSize) {
    platform::Text& text = ScreenParts::AddText(engine, parent, std::move(name), rect);
    text.fontSize = fontSize;
    return text;
}

// The subscription goes into the disposables of the button's own object, which ties it to that
// object instead of to the caller.
void ClosesByBack(platform::Button& button) {
    button.gameObject().Disposables().Add(button.onClick().Subscribe(
        [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

void HideIfShown(const std::string& name) {
    // A dialog that is not visible keeps its history entry untouched.
    if (!IsShown(name)) return;
    auto& registry = platform::ScreenRegistry::Current();
    registry.ForgetInHistory(name, MessageBoxUtility::kCategory);
    registry.HideUiElement(name, MessageBoxUtility::kCategory, false, false);
}

bool IsShown(const std::string& name) {
    // Several elements may be registered under one name; a single visible one is enough.
    for (platform::UIElement* element :
         platform::ScreenRegistry::Current().GetUiElements(name, MessageBoxUtility::kCategory)) {
        if (element->isVisible()) return true;
    }
    return false;
}

std::string Tr(const std::string& term) { return ExtensionMethods::GetTranslateText(term); }

void Translated(platform::Text& text, std::string term) {
    text.gameObject().AddComponent<TranslatedText>(std::move(term));
}

void TranslatedLabel(platform::Button& button, std::string term) {
    // A button without a Text beneath it is left as it is.
    if (auto* label = button.gameObject().GetComponentInChildren<platform::Text>(true)) {
        Translated(*label, std::move(term));
    }
}

}  // namespace RewardScreenParts
