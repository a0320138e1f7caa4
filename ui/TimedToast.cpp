/*
 * Keeps at most one countdown running: showing the toast restarts it, hiding stops it.
 */
#include "ui/TimedToast.h"

void TimedToast::AfterShow() {
    UIBase::AfterShow();
    RestartCountdown();
}

void TimedToast::Hide() {
    UIBase::Hide();
    StopCountdown();
}

void TimedToast::RestartCountdown() {
    StopCountdown();
    _countdown = StartCoroutine(CoHideLater());
}

void TimedToast::StopCountdown() {
    if (!_countdown) return;
    StopCoroutine(_countdown);
    _countdown = {};
}

platform::Routine TimedToast::CoHideLater() {
    co_await platform::WaitForSeconds(visibleSeconds);
    // Cleared before hiding, so a Hide that follows finds no countdown and does not stop the
    // routine it runs in.
    _countdown = {};
    if (_uiElement != nullptr) _uiElement->Hide(false);
}
