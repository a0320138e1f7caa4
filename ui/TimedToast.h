#pragma once

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "ui/UIBase.h"

// A screen that hides itself (with its animation) `visibleSeconds` of game time after it has been shown.
class TimedToast : public UIBase {
public:
    float visibleSeconds = 2.f;

    void AfterShow() override;
    void Hide() override;

protected:
    bool IsCountingDown() const { return static_cast<bool>(_countdown); }
    // Starts the full time again.
    void RestartCountdown();

private:
    void StopCountdown();
    platform::Routine CoHideLater();

    platform::RoutineHandle _countdown;
};
