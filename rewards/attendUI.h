#pragma once

#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/attendCell.h"
#include "ui/BackKeyAction.h"
#include "ui/UIBase.h"

// The daily attendance "attend": the seven days of the cycle, the days taken checked. Taking the day (plainly
// or, doubled, after a rewarded ad) gives its diamonds, starts the player's new day (the daily reset) and
// opens what follows: the tutorial with the three field shops for a new player, the offline takings for a
// returning one. A day is paid once, however many presses or rewards arrive for it.
class attendUI : public UIBase {
public:
    static constexpr const char* kName = "attend";

    std::vector<attendCell*> attends;  // cell i shows day i + 1
    platform::Button* getBtn = nullptr;
    platform::Button* adBtn = nullptr;
    platform::Text* titleText = nullptr;
    platform::Text* getBtnText = nullptr;
    platform::Text* adBtnText = nullptr;

    void Init() override;
    void BeforeShow() override;
    // While it is shown, the back key takes the day plainly, as the screen's own button does.
    void AfterShow() override;
    void Hide() override;

    // Takes today's attendance, doubled with `isads`. Does nothing once today's is taken.
    void AttendProcess(bool isads);
    // Whether today's attendance is still to be taken: never taken, or last taken on an earlier UTC day.
    static bool IsDue();

private:
    void FillCells();
    static void BeginTutorial();

    BackKeyAction _backKey;
};
