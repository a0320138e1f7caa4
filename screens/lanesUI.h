#pragma once

#include <vector>

#include "platform/widgets/Button.h"
#include "screens/lineobj.h"
#include "ui/UIBase.h"

// The cashier lanes screen "lanes": a row for each lane of the park with its level, billing time and the
// price of opening or raising it.
class lanesUI : public UIBase {
public:
    static constexpr const char* kName = "lanes";

    std::vector<lineobj*> landObjs;  // the rows, in lane order
    platform::Button* closeBtn = nullptr;

    void Init() override;
    void AfterShow() override;
    void Hide() override;

    // Row i shows lane i + 1 for every lane the park has; rows without a lane are hidden. The player's lane
    // map is only read: a lane it lacks shows closed, one the park lacks is not shown.
    void FillRows();
};
