#pragma once

#include <string>

#include "ui/UIBase.h"

// The guided tutorial's screen: each step the player completes moves it on ("step01", "step02" ...).
class TutorialScreen : public UIBase {
public:
    // Begins the tutorial; the screen "tutorial" has just been shown.
    virtual void StartTutorial() = 0;
    virtual void Next(const std::string& text) = 0;
};
