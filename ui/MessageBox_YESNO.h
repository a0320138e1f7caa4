#pragma once

#include <functional>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UIBase.h"

// The question box "MessageBox_YESNO". Each answer runs its callback, if one is set, and then closes the box
// through the back event; the callbacks stay until the next question replaces them.
class MessageBox_YESNO : public UIBase {
public:
    platform::Text* _mainText = nullptr;
    platform::Button* _yesBtn = nullptr;
    platform::Button* _noBtn = nullptr;
    std::function<void()> yes;
    std::function<void()> no;

    void Init() override;
    void SetData(std::function<void()> yesAction, std::function<void()> noAction);

private:
    void Answer(const std::function<void()>& callback);
};
