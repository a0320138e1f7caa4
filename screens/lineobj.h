#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "ui/PressOnce.h"

// One row of the lanes screen: a cashier lane's number, level and billing time, its cashier when open, and
// the button that opens the lane (at level 0) or raises it one level.
class lineobj : public platform::Behaviour {
public:
    platform::Button* upgradeBtn = nullptr;  // the first button among the row's children, found at Init
    platform::Text* costText = nullptr;      // the label inside upgradeBtn; the price
    platform::Picture* charImg = nullptr;
    platform::Text* mainText = nullptr;
    int32_t pos = 0;  // the lane number shown

    void Init();
    void DataUpdate(int32_t lane);

    // The lane's level in the player's record; a lane the record lacks is closed.
    static int32_t LevelOf(int32_t lane);
    // "4.615385": the billing time as a float in the general form with up to seven significant digits.
    static std::string TimeText(float seconds);

private:
    void OnUpgrade();

    PressOnce _press;
};
