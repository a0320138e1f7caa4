#include "economy/DoubleGoldRules.h"

#include <algorithm>

#include "economy/GameDocument.h"
#include "player/DataManager.h"

void DoubleGoldRules::AddPeriod(int64_t now) {
    User& user = Singleton<DataManager>::Instance().USER;
    const int64_t from = std::max(user.doublegoldtime.Value(), now);
    user.doublegoldtime.SetValue(std::min(from + kPeriodPerAd, now + kLongestPeriod));
    user.doublegoldcount.SetValue(user.doublegoldcount.Value() + 1);
}

// The flag is set before the diamonds go out, so a second press finds it taken.
bool DoubleGoldRules::TakeBonus() {
    User& user = Singleton<DataManager>::Instance().USER;
    if (user.doublegoldcount.Value() < kAdsPerDay || user.doublegoldgetreward.Value()) return false;
    user.doublegoldgetreward.SetValue(true);
    Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Diamond, kBonusDiamonds, true);
    return true;
}
