#include "screens/LanesLayout.h"

#include "platform/widgets/Picture.h"
#include "screens/BuyQuantity.h"
#include "screens/ParkPanels.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::MakeChild;

constexpr float kRowHeight = 170.f;
// The first row starts at 230 + 70 + 40 = 340, where 230 is the panel's top in PanelFor; move both
// together.
constexpr float kRowsTop = 230.f + ParkPanels::kTitleHeight + 40.f;

Rect PanelFor(int rows) {
    // Four rows give 70 + 70 + 680 = 820, so the panel ends at 1050 and the last row at 1005.
    return {40.f, 230.f, 640.f, ParkPanels::kTitleHeight + 70.f + kRowHeight * static_cast<float>(rows)};
}

lineobj& AddRow(platform::Engine& engine, platform::Transform& panel, float top) {
    platform::GameObject& object = MakeChild(engine, panel, "lineobj", {60.f, top, 600.f, kRowHeight - 15.f});
    auto& row = object.AddComponent<lineobj>();
    row.charImg = &MakeChild(engine, object.transform(), "charImg", {75.f, top + 20.f, 110.f, 110.f})
                       .AddComponent<platform::Picture>();
    row.charImg->sprite = {"cashier", ParkPanels::kItemBundle};
    row.mainText = &ScreenParts::AddText(engine, object.transform(), "mainText", {195.f, top + 5.f, 230.f, 145.f});
    row.mainText->fontSize = 28;
    ParkPanels::AddQuantityPriceButton(engine, object.transform(), "upgradeBtn", {435.f, top + 30.f, 210.f, 95.f});
    return row;
}

}  // namespace

lanesUI& LanesLayout::Create(platform::Engine& engine, platform::Transform* canvas, int rows) {
    const Rect panelRect = PanelFor(rows);
    platform::GameObject& screen =
        ParkPanels::MakePanelScreen(engine, canvas, lanesUI::kName, panelRect, "lanes_title");
    auto& lanes = screen.AddComponent<lanesUI>();
    lanes.closeBtn = &ParkPanels::AddCloseButton(engine, screen.transform(), panelRect);
    BuyQuantity::AddToggle(engine, screen.transform(), ParkPanels::QuantityCorner(panelRect));
    for (int i = 0; i < rows; ++i)
        lanes.landObjs.push_back(&AddRow(engine, screen.transform(), kRowsTop + kRowHeight * static_cast<float>(i)));
    return lanes;
}
