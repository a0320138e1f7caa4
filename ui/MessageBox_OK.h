#pragma once

#include <functional>

#include "platform/reactive/Disposable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/UIBase.h"

// The information box "MessageBox_OK": a message and one button.
class MessageBox_OK : public UIBase {
public:
    platform::Button* _okBtn = nullptr;
    platform::Text* _mainText = nullptr;

    // The next press of the button closes the box (back event) and then runs `Ok`. Only the message on show
    // is answered: a newer message replaces the wait, so a box once closed another way (back key,
    // background tap) cannot later run its old callback.
    void ListenForOk(std::function<void()> Ok);

private:
    platform::Disposable _pendingOk;
};
