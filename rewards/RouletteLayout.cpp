/*
 * Builds the roulette dialog on the shared frame and gives rouletteUI the areas of the wheel and
 * of its prize labels, so they can be moved later, along with the spin button. Title and
 * description are bound to translation terms here.
 */
#include "rewards/RouletteLayout.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "rewards/RewardScreenParts.h"
#include "ui/ScreenParts.h"

namespace {

using platform::Rect;
using namespace RewardScreenParts;

constexpr Rect kPanel{60.f, 220.f, 600.f, 840.f};
constexpr Rect kWheel{135.f, 340.f, 450.f, 450.f};
// Centred over the wheel at x 360 and reaching 30 into it: the pointer ends at y 370, the wheel
// starts at 340.
constexpr Rect kPointer{320.f, 300.f, 80.f, 70.f};
constexpr Rect kPrizeLabel{0.f, 0.f, 100.f, 50.f};
constexpr Rect kDesc{90.f, 810.f, 540.f, 80.f};
constexpr Rect kSpinButton{185.f, 910.f, 350.f, 100.f};

}  // namespace

rouletteUI& RouletteLayout::Create(platform::Engine& engine, platform::Transform* canvas) {
    Dialog dialog = MakeDialog(engine, canvas, rouletteUI::kName, kPanel);
    platform::Transform& screen = dialog.screen.transform();
    auto& ui = dialog.screen.AddComponent<rouletteUI>();
    Translated(dialog.title, "roulette_title");
    platform::Picture& wheel = AddPicture(engine, screen, "spinImg", kWheel, "roulette_wheel");
    ui.spinImg = wheel.gameObject().GetComponent<platform::RectArea>();
    for (size_t k = 0; k < ui.prizeLabels.size(); ++k) {
        platform::Text& label = AddLabel(engine, screen, "prize", kPrizeLabel, 38);
        // Index k links the label to kPrizes[k], so both arrays must keep the same order and
        // length.
        label.text = std::to_string(rouletteUI::kPrizes[k]);
        label.color = {250, 210, 80, 255};
        ui.prizeLabels[k] = label.gameObject().GetComponent<platform::RectArea>();
    }
    AddPicture(engine, screen, "pointer", kPointer, "pointer");
    Translated(AddLabel(engine, screen, "desc", kDesc, 28), "roulette_desc");
    ui.spinBtn = &ScreenParts::AddButton(engine, screen, "spinBtn", kSpinButton, "");
    // Run once by hand, after the wheel and the labels are assigned.
    ui.LateUpdate();
    return ui;
}
