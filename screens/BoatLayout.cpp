#include "screens/BoatLayout.h"

#include "platform/widgets/Picture.h"
#include "screens/BuyQuantity.h"
#include "screens/ParkPanels.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using ScreenParts::AddText;
using ScreenParts::MakeChild;

constexpr Rect kPanel{40.f, 300.f, 640.f, 720.f};
constexpr Rect kBus{300.f, 380.f, 120.f, 120.f};
constexpr float kFirstRow = 510.f;
// The second row starts at 510 + 240 = 750 and its bar ends at 750 + 180 = 930, inside the panel's
// lower edge at 1020.
constexpr float kRowHeight = 240.f;

// Carries one row's widgets from AddRow to Create; the title is left out because no boatUI field
// is set from it.
struct Row {
    platform::Text* text;
    platform::Slider* slider;
    platform::Button* button;
};

// One upgrade: its title and effect on the left above its bar, its price button on the right.
Row AddRow(platform::Engine& engine, platform::Transform& panel, float top, const char* titleTerm,
           const char* titleName, const char* textName, const char* sliderName, const char* buttonName) {
    ParkPanels::AddTermText(engine, panel, titleName, {70.f, top, 360.f, 50.f}, titleTerm).color = {250, 210, 80, 255};
    // Three lines' room: the effect, then what it adds a minute for its price, which wraps in both languages.
    platform::Text& text = AddText(engine, panel, textName, {70.f, top + 50.f, 360.f, 98.f});
    text.fontSize = 28;
    auto& slider = MakeChild(engine, panel, sliderName, {80.f, top + 155.f, 340.f, 30.f}).AddComponent<platform::Slider>();
    platform::Button& button = ParkPanels::AddQuantityPriceButton(engine, panel, buttonName, {445.f, top + 60.f, 210.f, 100.f});
    return {&text, &slider, &button};
}

}  // namespace

boatUI& BoatLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    platform::GameObject& screen = ParkPanels::MakePanelScreen(engine, canvas, boatUI::kName, kPanel, "boat_title");
    platform::Transform& panel = screen.transform();
    auto& boat = screen.AddComponent<boatUI>();
    boat.closeBtn = &ParkPanels::AddCloseButton(engine, panel, kPanel);
    BuyQuantity::AddToggle(engine, panel, ParkPanels::QuantityCorner(kPanel));
    MakeChild(engine, panel, "busImg", kBus).AddComponent<platform::Picture>().sprite = {"bus", ParkPanels::kItemBundle};
    const Row size = AddRow(engine, panel, kFirstRow, "boat_size_title", "sizeTitle", "sizeText", "sizeSlider", "sizeButton");
    boat.sizeText = size.text;
    boat.sizeSlider = size.slider;
    boat.sizeButton = size.button;
    const Row frequency = AddRow(engine, panel, kFirstRow + kRowHeight, "boat_frequency_title", "frequencyTitle", "frequencyText",
                                 "frequencySlider", "frequencyButton");
    boat.frequencyText = frequency.text;
    boat.frequencySlider = frequency.slider;
    boat.frequencyButton = frequency.button;
    return boat;
}
