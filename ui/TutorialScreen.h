#pragma once

#include <string>

#include "ui/UIBase.h"

// The guided tutorial's screen: each step the player completes moves it on ("step01", "step02" ...).
class TutorialScreen : public UIBase {
public:
    virtual void Next(const std::string& text) = 0;
};
