#pragma once

#include <cstdint>

#include "platform/engine/Routine.h"
#include "platform/widgets/Button.h"
#include "rewards/RewardedOffer.h"
#include "ui/UIBase.h"

class mainUI;

// The fast-billing offer "adbilling": for an ad, 30 seconds in which every lane bills its visitors at once and
// nobody in a queue gives up. The pass is its end time in the record, so it outlasts a restart.
class ADBillingUI : public UIBase {
public:
    static constexpr const char* kName = "adbilling";
    static constexpr int64_t kPassMilliseconds = 30'000;

    mainUI* hud = nullptr;  // whose billingBtn goes away when this screen closes
    platform::Button* watchAdBtn = nullptr;

    void Init() override;
    void Hide() override;

private:
    // Once a second: a clock set back never stretches a pass beyond its 30 seconds.
    platform::Routine CoHoldPass();
    RewardedOffer _offer;
};
