#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "ui/PressOnce.h"

// One row of the lanes screen: a cashier lane's number, level, seconds a visitor and what the next level
// adds, its cashier when open, and the button that opens the lane (at level 0) or raises it one level,
// dimmed while the gold falls short.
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
    // "4.62": the billing time in seconds to two decimals, trailing zeros dropped ("5").
    static std::string TimeText(float seconds);

private:
    void ShowPrice();
    void OnUpgrade();

    PressOnce _press;
};
