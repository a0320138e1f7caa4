#include "screens/SequenceLayout.h"

#include "platform/ui/UIElement.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Tooltip.h"
#include "screens/ScreenFrame.h"
#include "ui/MessageBoxUtility.h"
#include "ui/ScreenParts.h"

namespace {

constexpr platform::Rect kPanel{140.f, 140.f, 440.f, 120.f};
constexpr platform::Rect kFace{146.f, 146.f, 428.f, 108.f};  // the button's face, inside the panel's frame

}  // namespace

sequenceUI& SequenceLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, sequenceUI::kName, MessageBoxUtility::kCategory, kPanel);
    screen.GetComponent<platform::UIElement>()->startHidden = false;
    // At the top-right corner, beside the HUD's balances.
    ScreenParts::Pin(screen, 1.f, 0.f, kPanel.x + kPanel.width + 8.f / ScreenParts::kDialogUnit,
                     kPanel.y - 8.f / ScreenParts::kDialogUnit, ScreenParts::kDialogUnit);
    auto& panel = screen.AddComponent<sequenceUI>();
    auto& at = screen.transform();
    // The whole panel is a button, drawn under its texts: lit when the milestone pays, grey until then.
    platform::GameObject& press = ScreenParts::MakeChild(engine, at, "clickAction", kFace);
    press.AddComponent<platform::OnClickAction>();
    press.AddComponent<platform::Button>();
    press.AddComponent<platform::Tooltip>().term = "hud_tip_sequence";
    panel.name = &ScreenParts::AddText(engine, at, "name", {152.f, 146.f, 416.f, 54.f});
    panel.name->fontSize = 24;
    panel.count = &ScreenParts::AddText(engine, at, "count", {152.f, 204.f, 210.f, 48.f});
    panel.count->fontSize = 26;
    ScreenFrame::AddItemPicture(engine, at, "icon", {380.f, 210.f, 36.f, 36.f}, "diamond_icon");
    panel.reward = &ScreenParts::AddText(engine, at, "reward", {420.f, 204.f, 148.f, 48.f});
    panel.reward->fontSize = 26;
    return panel;
}
