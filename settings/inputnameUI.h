#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextInput.h"
#include "ui/UIBase.h"

// The name input "inputname", opened by the main scene while the player has no name. OK, or Enter in the
// field, keeps the typed name (control characters dropped) and closes the screen; a text that is not valid
// UTF-8 is refused with a message and the screen stays open.
class inputnameUI : public UIBase {
public:
    static constexpr const char* kName = "inputname";

    platform::Button* okBtn = nullptr;
    platform::TextInput* inputField = nullptr;
    platform::Text* titleText = nullptr;  // the question, in the chosen language

    void Init() override;
    void BeforeShow() override;

    // Keeps the field's text as the player's name, as OK does.
    void Submit();
};
