#include "screens/ParkPanels.h"

#include <utility>

#include "platform/widgets/Picture.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"
#include "ui/TranslatedText.h"

namespace ParkPanels {

using platform::Rect;

namespace {

constexpr float kMargin = 20.f;
constexpr int kTitleFontSize = 40;
constexpr int kQuantityFontSize = 24;

}  // namespace

platform::GameObject& MakePanelScreen(platform::Engine& engine, platform::Transform* canvas,
                                      const std::string& name, Rect panel, const std::string& titleTerm) {
    platform::GameObject& screen =
        ScreenParts::MakeScreen(engine, canvas, name, MessageBoxUtility::kCategory, panel);
    ScreenParts::MakeChild(engine, screen.transform(), "layout", ScreenParts::kFullScreen)
        .AddComponent<platform::OnClickAction>();
    const Rect title{panel.x + kMargin, panel.y + kMargin, panel.width - 2 * kMargin - kCloseSide, kTitleHeight};
    AddTermText(engine, screen.transform(), "titleText", title, titleTerm).fontSize = kTitleFontSize;
    return screen;
}

platform::Text& AddTermText(platform::Engine& engine, platform::Transform& parent, std::string name, Rect rect,
                            const std::string& term) {
    platform::Text& text = ScreenParts::AddText(engine, parent, std::move(name), rect);
    text.gameObject().AddComponent<TranslatedText>(term);
    return text;
}

platform::Button& AddTermButton(platform::Engine& engine, platform::Transform& parent, std::string name, Rect rect,
                                const std::string& term) {
    platform::GameObject& object = ScreenParts::MakeChild(engine, parent, std::move(name), rect);
    // The label takes the button's own rect, because child rects are on the canvas too.
    AddTermText(engine, object.transform(), "label", rect, term);
    return object.AddComponent<platform::Button>();
}

platform::Button& AddPriceButton(platform::Engine& engine, platform::Transform& parent, std::string name, Rect rect) {
    platform::GameObject& object = ScreenParts::MakeChild(engine, parent, std::move(name), rect);
    // The coin is 0.6 of the height and centred. A button of 210 x 95 gets a side of 57, starting
    // 20 in and 19 down, which leaves 210 - 77 = 133 for the label.
    const float side = rect.height * 0.6f;
    const Rect coin{rect.x + kMargin, rect.y + (rect.height - side) / 2.f, side, side};
    ScreenParts::MakeChild(engine, object.transform(), "icon", coin).AddComponent<platform::Picture>().sprite = {
        "gold_icon", kItemBundle};
    const float left = coin.x + coin.width;
    // No text is set here; the caller or its row writes the price into "label".
    ScreenParts::AddText(engine, object.transform(), "label", {left, rect.y, rect.x + rect.width - left, rect.height});
    return object.AddComponent<platform::Button>();
}

platform::Button& AddQuantityPriceButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                         Rect rect) {
    platform::Button& button = AddPriceButton(engine, parent, std::move(name), rect);
    button.transform().Find("label")->gameObject().GetComponent<platform::Text>()->fontSize = kQuantityFontSize;
    return button;
}

Rect QuantityCorner(Rect panel) { return {panel.x + 15.f, panel.y + 15.f, kCloseSide, kTitleHeight}; }

platform::Button& AddCloseButton(platform::Engine& engine, platform::Transform& parent, Rect panel) {
    const Rect corner{panel.x + panel.width - kCloseSide - 15.f, panel.y + 15.f, kCloseSide, kTitleHeight};
    return AddTermButton(engine, parent, "closeBtn", corner, "button_close");
}

}  // namespace ParkPanels
