/*
 * Derives the owned packages from bought shop entries with a nonzero limitkey, adding missing ones
 * only; without a shop table nothing changes.
 */
#include "player/DataManager.h"

#include "tables/TableManager.h"

void DataManager::SetPaymentData() {
    const auto& shop = Singleton<TableManager>::Instance().ShopTable;
    if (!shop) return;
    for (const auto& [key, entry] : *shop) {
        if (entry->limitkey == 0 || !entry->buycash) continue;
        const auto kind = static_cast<EPaymentType>(entry->limitkey);
        if (!USER.paymentstate.ContainsKey(kind)) USER.paymentstate.Add(kind, true);
    }
}
