#pragma once

#include <optional>
#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"
#include "ui/UIBase.h"

class TutorialUI;

// The tutorial's message panel "tutorialmsg". On the steps that are only words (the welcome and the last
// two) its button moves the tutorial on and closes it; the steps that ask the player to do something have no
// button, and their message stays until it is done. The panel stands at the top or the bottom of the
// window, on the side away from the element the tutorial uncovers, so it never hides it.
class tutorialmsgUI : public UIBase {
public:
    platform::Text* msg = nullptr;
    platform::Button* mainBtn = nullptr;
    TutorialUI* tutorialUI = nullptr;
    // Where the panel's region pins it (see platform::LayoutRegion).
    struct Pin {
        float anchorX, anchorY, pinX, pinY, unit;
    };
    // The panel's two places: under the HUD's top bar, and above the skip hint at the bottom.
    Pin topPin{};
    Pin bottomPin{};

    void Init() override;
    // Shows `text` in the panel.
    void SetData(const std::string& text);
    // Pins the panel, with everything on it, to the side of the window away from `hole` (the top without one).
    // The hole is in the window's layout units, as the tutorial's cover cuts it.
    void PlaceAwayFrom(const std::optional<platform::Rect>& hole);

    // The steps the panel's button completes.
    static bool IsMessageStep(const std::string& step);
};
