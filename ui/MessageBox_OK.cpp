/*
 * Takes one press of the button, closing the box before `Ok` runs so that the back event cannot
 * close a screen `Ok` opens.
 */
#include "ui/MessageBox_OK.h"

#include <utility>

#include "platform/ui/ScreenRegistry.h"

void MessageBox_OK::ListenForOk(std::function<void()> Ok) {
    if (_okBtn == nullptr) return;
    _pendingOk = _okBtn->onClick().TakeFirst().Subscribe([Ok = std::move(Ok)](const platform::Unit&) {
        platform::ScreenRegistry::Current().BackButtonEvent();
        if (Ok) Ok();
    });
}
