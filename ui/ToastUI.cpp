/*
 * Finds the label in Init and writes messages into it; a toast not yet shown gets its time from
 * AfterShow.
 */
#include "ui/ToastUI.h"

#include "platform/engine/GameObject.h"

void ToastUI::Init() {
    UIBase::Init();
    text = gameObject().GetComponentInChildren<platform::Text>(true);
}

void ToastUI::SetMessage(const std::string& msg) {
    if (text != nullptr) text->text = msg;
    if (IsCountingDown()) RestartCountdown();
}
