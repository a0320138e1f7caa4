#pragma once

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UIBase.h"

class TutorialUI;

// The tutorial's message panel "tutorialmsg". Its button closes it; on the steps that are only words (the
// welcome and the last two) it also moves the tutorial on.
class tutorialmsgUI : public UIBase {
public:
    platform::Text* msg = nullptr;
    platform::Button* mainBtn = nullptr;
    TutorialUI* tutorialUI = nullptr;

    void Init() override;
    // Shows `text` in the panel.
    void SetData(const std::string& text);

    // The steps the panel's button completes.
    static bool IsMessageStep(const std::string& step);
};
