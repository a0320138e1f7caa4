#include "screens/ScreenFrame.h"

#include <utility>

#include "platform/ui/RecyclingScrollView.h"
#include "ui/MessageBoxUtility.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/ScreenParts.h"
#include "ui/TranslatedText.h"

namespace ScreenFrame {

platform::GameObject& MakeDialog(platform::Engine& engine, platform::Transform* canvas, const std::string& name,
                                 platform::Rect rect) {
    platform::GameObject& screen = ScreenParts::MakeScreen(engine, canvas, name, MessageBoxUtility::kCategory, rect);
    ScreenParts::MakeChild(engine, screen.transform(), "layout", ScreenParts::kFullScreen).AddComponent<platform::OnClickAction>();
    return screen;
}

platform::Text& AddTranslated(platform::Engine& engine, platform::Transform& parent, std::string name,
                              platform::Rect rect, const std::string& term, int fontSize) {
    platform::Text& text = ScreenParts::AddText(engine, parent, std::move(name), rect);
    text.fontSize = fontSize;
    text.gameObject().AddComponent<TranslatedText>(term);
    return text;
}

platform::Button& AddTranslatedButton(platform::Engine& engine, platform::Transform& parent, std::string name,
                                      platform::Rect rect, const std::string& term) {
    platform::Button& button = ScreenParts::AddButton(engine, parent, std::move(name), rect, "");
    // The button is made with an empty label, as the words come from the term. The child "label"
    // is used without a null check and must exist.
    button.transform().Find("label")->gameObject().AddComponent<TranslatedText>(term);
    return button;
}

platform::Button& AddTitleAndClose(platform::Engine& engine, platform::Transform& screen, const std::string& term) {
    // Title and close button have fixed places that don't follow the rect given to MakeDialog, so
    // a dialog of another size needs its own.
    AddTranslated(engine, screen, "title", kTitle, term, 40);
    return ScreenParts::AddButton(engine, screen, "closeBtn", kCloseButton, "X");
}

platform::Picture& AddPlate(platform::Engine& engine, platform::Transform& parent, std::string name,
                            platform::Rect rect, platform::Color color) {
    auto& plate = ScreenParts::MakeChild(engine, parent, std::move(name), rect).AddComponent<platform::Picture>();
    // No sprite is set, so the plate is a plain area of colour.
    plate.color = color;
    return plate;
}

platform::Picture& AddItemPicture(platform::Engine& engine, platform::Transform& parent, std::string name,
                                  platform::Rect rect, const std::string& sprite) {
    auto& picture = ScreenParts::MakeChild(engine, parent, std::move(name), rect).AddComponent<platform::Picture>();
    // An empty sprite name is accepted here, as the diamond shop's cell passes one for its
    // picture.
    picture.sprite = {sprite, kItemBundle};
    return picture;
}

platform::GameObject& MakeRowTemplate(platform::Engine& engine, platform::Transform& view, std::string name,
                                      platform::Rect cell) {
    platform::GameObject& row = ScreenParts::MakeChild(engine, view, std::move(name), cell);
    row.AddComponent<platform::ScrollRow>();
    // The template is only a model for the rows, so it stays inactive and isn't seen in the list
    // itself. Callers pass a cell at 0, 0, which lets child rects be read as offsets within the
    // cell.
    row.SetActive(false);
    return row;
}

}  // namespace ScreenFrame
