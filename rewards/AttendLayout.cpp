#include "rewards/AttendLayout.h"

#include <string>

#include "services/AssetBundleDocument.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;
using ScreenParts::MakeChild;

constexpr Rect kPanel{40.f, 230.f, 640.f, 820.f};
constexpr Rect kTitle{70.f, 250.f, 580.f, 90.f};
constexpr float kCellWidth = 140.f;
constexpr float kCellHeight = 200.f;
constexpr float kCellGap = 12.f;
constexpr float kFirstRowY = 370.f;
constexpr float kSecondRowY = 600.f;
constexpr Rect kGetButton{80.f, 880.f, 260.f, 110.f};
constexpr Rect kAdButton{380.f, 880.f, 260.f, 110.f};
constexpr int kItemBundle = static_cast<int>(EAssetBundle::item);

// Centres a row on x 360. Indices 0 to 3 share a row of 4 * 140 + 3 * 12 = 596, so cell 0 starts
// at 360 - 298 = 62. Indices 4 to 6 share a row of 444, so cell 4 starts at 138 and cell 6 at 138
// + 2 * 152 = 442.
Rect CellRect(int index) {
    const int perRow = index < 4 ? 4 : 3;
    const int column = index < 4 ? index : index - 4;
    const float rowWidth = static_cast<float>(perRow) * kCellWidth + static_cast<float>(perRow - 1) * kCellGap;
    const float x = 360.f - rowWidth / 2.f + static_cast<float>(column) * (kCellWidth + kCellGap);
    return {x, index < 4 ? kFirstRowY : kSecondRowY, kCellWidth, kCellHeight};
}

attendCell& AddCell(platform::Engine& engine, platform::Transform& screen, int index) {
    const Rect r = CellRect(index);
    platform::GameObject& object = MakeChild(engine, screen, "attendCell" + std::to_string(index), r);
    auto& cell = object.AddComponent<attendCell>();
    // Children are placed in canvas coordinates like the cell itself, so their rects are built
    // from r.x and r.y rather than from zero.
    MakeChild(engine, object.transform(), "plate", r).AddComponent<platform::Picture>().color = {58, 78, 112, 255};
    cell.dayText = &AddText(engine, object.transform(), "dayText", {r.x, r.y + 4.f, r.width, 40.f});
    cell.dayText->fontSize = 26;
    cell.itemimg = &MakeChild(engine, object.transform(), "itemimg", {r.x + 25.f, r.y + 50.f, 90.f, 90.f})
                        .AddComponent<platform::Picture>();
    cell.countText = &AddText(engine, object.transform(), "countText", {r.x, r.y + 148.f, r.width, 44.f});
    cell.countText->fontSize = 28;
    cell.checkimg = &MakeChild(engine, object.transform(), "checkimg", {r.x + 70.f, r.y + 90.f, 64.f, 64.f})
                         .AddComponent<platform::Picture>();
    cell.checkimg->sprite = {"check", kItemBundle};
    // Hidden until attendCell::Init decides whether the day is taken.
    cell.checkimg->gameObject().SetActive(false);
    return cell;
}

// Relies on the button having a child named "label" that carries the Text.
platform::Text* LabelOf(platform::Button& button) {
    return button.transform().Find("label")->gameObject().GetComponent<platform::Text>();
}

}  // namespace

attendUI& AttendLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, attendUI::kName, MessageBoxUtility::kCategory, kPanel);
    auto& ui = screen.AddComponent<attendUI>();
    // The dimmed background takes the taps around the panel, so nothing in the park opens under the screen.
    ScreenParts::MakeChild(engine, screen.transform(), "backdrop", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    ui.titleText = &AddText(engine, screen.transform(), "titleText", kTitle);
    ui.titleText->fontSize = 44;
    for (int i = 0; i < 7; ++i) ui.attends.push_back(&AddCell(engine, screen.transform(), i));
    ui.getBtn = &ScreenParts::AddButton(engine, screen.transform(), "getBtn", kGetButton, "");
    ui.getBtnText = LabelOf(*ui.getBtn);
    ui.adBtn = &ScreenParts::AddButton(engine, screen.transform(), "adBtn", kAdButton, "");
    ui.adBtnText = LabelOf(*ui.adBtn);
    return ui;
}
