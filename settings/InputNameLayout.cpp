#include "settings/InputNameLayout.h"

#include "platform/ui/UIElement.h"
#include "player/PlayerName.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;

constexpr Rect kPanel{60.f, 420.f, 600.f, 420.f};
constexpr Rect kTitle{90.f, 450.f, 540.f, 110.f};
constexpr Rect kField{100.f, 590.f, 520.f, 90.f};
constexpr Rect kOkButton{260.f, 720.f, 200.f, 90.f};
// Long enough for any real name; the HUD shows what fits and the rest as "...".
// Over the attendance and the tutorial that open with it: the name comes first. Boxes stay above it.
constexpr int kSortingOrder = 150;

}  // namespace

inputnameUI& InputNameLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, inputnameUI::kName, MessageBoxUtility::kCategory, kPanel);
    screen.GetComponent<platform::UIElement>()->sortingOrder = kSortingOrder;
    // A dimmed backdrop that takes every press around the panel, so nothing else is played before the name.
    ScreenParts::MakeChild(engine, screen.transform(), "backdrop", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    auto& ui = screen.AddComponent<inputnameUI>();
    ui.titleText = &ScreenParts::AddText(engine, screen.transform(), "titleText", kTitle);
    ui.inputField = &ScreenParts::MakeChild(engine, screen.transform(), "inputField", kField)
                         .AddComponent<platform::TextInput>();
    ui.inputField->characterLimit = PlayerName::kLimit;
    ui.inputField->focusOnShow = true;
    ui.okBtn = &ScreenParts::AddButton(engine, screen.transform(), "okBtn", kOkButton, "OK");
    return ui;
}
