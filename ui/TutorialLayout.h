#pragma once

#include "platform/engine/Engine.h"
#include "ui/TutorialUI.h"
#include "ui/tutorialmsgUI.h"

// Builds the tutorial "tutorial" (the cover with its hole, the highlight frame and the skip hint over the
// whole canvas) and its message panel "tutorialmsg", and gives the tutorial its step list from the content.
// A step list that cannot be read is logged and leaves the tutorial without steps: it then ends as it starts.
struct TutorialLayout {
    // Over every game screen; the panel over the cover.
    static constexpr int kCoverOrder = 100;
    static constexpr int kPanelOrder = 110;

    TutorialUI* tutorial = nullptr;
    tutorialmsgUI* message = nullptr;

    static TutorialLayout Create(platform::Engine& engine, platform::Transform* canvas);
};
