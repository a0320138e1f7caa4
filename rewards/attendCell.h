#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Text.h"
#include "tables/AttendTable.h"

// One day of the attendance cycle: the day's item, its diamonds, and a check once the day is taken.
class attendCell : public platform::Behaviour {
public:
    platform::Picture* itemimg = nullptr;
    platform::Picture* checkimg = nullptr;
    platform::Text* dayText = nullptr;
    platform::Text* countText = nullptr;

    void Init(const AttendTable::Data& table, bool ischeck);
};
