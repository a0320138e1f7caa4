#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/art/Color.h"
#include "platform/widgets/LayoutSpace.h"
#include "platform/widgets/Rect.h"

struct ImFont;

namespace platform {
class GameObject;
class UIElement;
}  // namespace platform

namespace frontend {

// A screen's layout as the window draws it, as data: every label's box (window pixels) with its text's
// smallest size, its ink and what it stands on, and whether all of its text fits; every pressable rectangle;
// every drawn box. Rows of a list count where they are in view. The layout test reads it for every screen.
struct LayoutInventory {
    struct Label {
        const platform::GameObject* object;
        platform::Rect box;
        float pixels;  // the smallest run's size in window pixels, at the step it is drawn at
        platform::Color ink;
        // What it is drawn on: fills in draw order, the last one over it first; none over the bare park.
        std::vector<platform::Color> backing;
        bool fits;
    };
    struct Pressable {
        const platform::GameObject* object;
        platform::Rect box;
    };
    std::vector<Label> labels;
    std::vector<Pressable> pressables;
    std::vector<platform::Rect> drawn;  // buttons, pictures, plates, labels with words, fields, the panel
    // The tooltips the widgets would show under the pointer, each as the label on its plate (the box is the
    // text's, `plate` the whole tooltip) and its line in the current language.
    struct Tip {
        Label label;
        platform::Rect plate;
        std::string line;
    };
    std::vector<Tip> tooltips;

    static LayoutInventory Of(const platform::UIElement& screen, ImFont* font, const platform::LayoutSpace& space);
};

// The contrast of `ink` against what it is drawn on, as the accessibility rule measures it (1 to 21). A
// backing that lets the park show through is taken at its worst: over white for a light ink, over black for
// a dark one.
float Contrast(platform::Color ink, const std::vector<platform::Color>& backing);

}  // namespace frontend
