#include <algorithm>
#include <stdexcept>

#include "economy/DiamondUpgradeFormulas.h"
#include "economy/EconomyArithmetic.h"
#include "economy/GameDocument.h"
#include "economy/ItemFormulas.h"
#include "economy/TimeZoneUtility.h"
#include "player/DataManager.h"
#include "player/EPaymentType.h"

namespace {

User& Player() {
    return Singleton<DataManager>::Instance().USER;
}

TimeZoneUtility::UtcDateTime Now() {
    return TimeZoneUtility::GetMilliTimeToUtc(TimeZoneUtility::GetNowMilliTime());
}

// The lane with the lowest level, the first of them in lane order: the slowest lane sets the ticket price.
int32_t SlowestLane() {
    const auto& lanes = Player().billingkeypairs;
    const auto slowest = std::min_element(lanes.begin(), lanes.end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (slowest == lanes.end()) throw std::out_of_range("The player has no cashier lanes");
    return slowest->first;
}

}  // namespace

double GameDocument::GetGoldPerMinute() {
    double perMinute = 0;
    for (const auto& [instanceid, item] : Player().useritems) {
        if (item->type == EItemType::Zoo) perMinute += ItemFormulas::GetPerGold(*item);
    }
    return perMinute + 50;
}

double GameDocument::GetTicketCost() {
    const double perMinute = GetGoldPerMinute();
    const double billingTime = GetBillingTime(SlowestLane());
    const double raise = DiamondUpgradeFormulas::GetStat(
        DiamondUpgradeFormulas::GetUpgrade(DiamondUpgradeFormulas::kTicketKey));
    double price = perMinute / billingTime * 0.25;
    price = price + EconomyArithmetic::Rounded(price * raise);
    // Double gold lasts up to and including its end moment.
    const auto doubleGoldEnd = TimeZoneUtility::GetMilliTimeToUtc(Player().doublegoldtime.Value());
    return Now() > doubleGoldEnd ? price : 2 * price;
}

double GameDocument::GetOfflineRewardCount() {
    const auto left = TimeZoneUtility::GetMilliTimeToUtc(Player().offlinetime.Value());
    // A leaving moment ahead of the clock (the clock was set back) means no time away, not a debt.
    const double minutes = std::max(0.0, static_cast<double>((Now() - left).count()) / 60'000.0);
    return GetGoldPerMinute() / 10 * std::min(minutes, GetOfflineCapMinutes());
}

double GameDocument::GetOfflineCapMinutes() {
    return Player().paymentstate.ContainsKey(EPaymentType::offline) ? 600 : 120;
}

double GameDocument::GetShopGold(int32_t level, double sec) {
    const double takings = std::min(sec, kShopFullSeconds) * GetGoldPerMinute() / 1000;
    return takings + EconomyArithmetic::Rounded(takings * level * 0.01);
}

bool GameDocument::IsBillingPass() {
    return TimeZoneUtility::GetMilliTimeToUtc(Player().adbillingtime.Value()) > Now();
}
