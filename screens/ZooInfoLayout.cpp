#include "screens/ZooInfoLayout.h"

#include "platform/widgets/Picture.h"
#include "screens/BuyQuantity.h"
#include "screens/ParkPanels.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;
using ScreenParts::MakeChild;

// All rectangles are in canvas coordinates, not relative to the panel. The panel runs from 40 to
// 680 across and 260 to 1060 down; the picture is centred on it, since 235 + 125 and 40 + 320 are
// both 360.
constexpr Rect kPanel{40.f, 260.f, 640.f, 800.f};
constexpr Rect kAnimal{235.f, 350.f, 250.f, 250.f};
constexpr Rect kLevel{60.f, 610.f, 600.f, 50.f};
constexpr Rect kSlider{110.f, 670.f, 500.f, 30.f};
constexpr Rect kPerGold{60.f, 720.f, 600.f, 60.f};
constexpr Rect kRewardTitle{60.f, 790.f, 600.f, 50.f};
constexpr Rect kRewardContext{60.f, 840.f, 600.f, 80.f};
// The two bottom buttons form one row: this one ends at 320 and the buy button starts at 340. Both
// end at 1040, 20 above the panel's lower edge.
constexpr Rect kRoundView{70.f, 940.f, 250.f, 100.f};
constexpr Rect kMake{340.f, 940.f, 310.f, 100.f};

}  // namespace

zooinfoUI& ZooInfoLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen =
        ParkPanels::MakePanelScreen(engine, canvas, zooinfoUI::kName, kPanel, "zooinfo_title");
    platform::Transform& panel = screen.transform();
    auto& info = screen.AddComponent<zooinfoUI>();
    info.closeBtn = &ParkPanels::AddCloseButton(engine, panel, kPanel);
    info.animalImg = &MakeChild(engine, panel, "animalImg", kAnimal).AddComponent<platform::Picture>();
    info.levelText = &AddText(engine, panel, "levelText", kLevel);
    info.levelSlider = &MakeChild(engine, panel, "levelSlider", kSlider).AddComponent<platform::Slider>();
    info.pergold = &AddText(engine, panel, "pergold", kPerGold);
    info.pergold->fontSize = 24;  // two lines: the income and what the next level adds
    info.rewardTitle = &AddText(engine, panel, "rewardTitle", kRewardTitle);
    info.rewardTitle->color = {250, 210, 80, 255};
    info.rewardContext = &AddText(engine, panel, "rewardContext", kRewardContext);
    info.rewardContext->fontSize = 26;
    info.roundviewBtn = &ParkPanels::AddTermButton(engine, panel, "roundviewBtn", kRoundView, "zooinfo_roundview");
    info.makeBtn = &ParkPanels::AddQuantityPriceButton(engine, panel, "makeBtn", kMake);
    BuyQuantity::AddToggle(engine, panel, ParkPanels::QuantityCorner(kPanel));
    return info;
}
