#pragma once

// The offline takings: a tenth of the income for the minutes away, at most two hours (ten with the offline
// package; GameDocument::GetOfflineRewardCount), collected once plainly, twice after a rewarded ad or three
// times for 30 diamonds.
class OfflineRules {
public:
    static constexpr int kDiamondPrice = 30;
    static constexpr double kAdTimes = 2.0;
    static constexpr double kDiamondTimes = 3.0;

    // The gold waiting now; nothing when the clock reads earlier than the leaving time.
    static double Reward();
    // Pays `times` the gold waiting now, announced with `noti`; returns what was paid.
    static double Collect(double times, bool noti);
};
