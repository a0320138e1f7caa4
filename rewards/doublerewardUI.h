#pragma once

#include <cstdint>

#include "economy/DoubleGoldRules.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardedOffer.h"
#include "ui/UIBase.h"

// The double-gold screen "doublereward": every watched ad adds five minutes of double ticket income, six
// ads a day fill the gauge, and a full gauge pays a bonus of 100 diamonds once a day.
class doublerewardUI : public UIBase {
public:
    static constexpr const char* kName = "doublereward";
    // The rule's numbers, as the screen shows them.
    static constexpr int64_t kPeriodPerAd = DoubleGoldRules::kPeriodPerAd;
    static constexpr int32_t kAdsPerDay = DoubleGoldRules::kAdsPerDay;
    static constexpr int32_t kBonusDiamonds = DoubleGoldRules::kBonusDiamonds;
    static constexpr int64_t kLongestPeriod = DoubleGoldRules::kLongestPeriod;

    platform::RoutineHandle timerHandle;  // the countdown, while one runs
    platform::Slider* gauge = nullptr;
    platform::Text* gaugeText = nullptr;
    platform::Button* getBtn = nullptr;
    platform::Button* adsBtn = nullptr;
    platform::Text* remaintime = nullptr;

    void Init() override;
    void AfterShow() override;
    void Refresh();
    // Extends the period from its end (or from now when it is over) and counts the ad.
    void Addtime();
    platform::Routine CoShowDoubleTime();

private:
    void WatchAd();
    void TakeBonus();
    void Bind();
    void ShowCount(int32_t count);
    bool IsCounting() const;
    // Writes the time left; false once the period is over.
    bool ShowTimeLeft();
    RewardedOffer _offer;
};
