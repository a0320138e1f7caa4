#include "economy/OfflineRules.h"

#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "player/DataManager.h"

double OfflineRules::Reward() {
    if (TimeZoneUtility::GetNowMilliTime() < Singleton<DataManager>::Instance().USER.offlinetime.Value()) return 0.0;
    return GameDocument::GetOfflineRewardCount();
}

double OfflineRules::Collect(double times, bool noti) {
    const double paid = times * Reward();
    if (paid > 0.0) Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Gold, paid, noti);
    return paid;
}
