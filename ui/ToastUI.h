#pragma once

#include <string>

#include "platform/widgets/Text.h"
#include "ui/TimedToast.h"

// The short message "Toast": it takes no input and goes away by itself.
class ToastUI : public TimedToast {
public:
    platform::Text* text = nullptr;

    void Init() override;
    // A new message while the toast is up gets the full time again, so the player can read it.
    void SetMessage(const std::string& msg);
};
