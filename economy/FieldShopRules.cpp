#include "economy/FieldShopRules.h"

#include <algorithm>

#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

std::optional<int32_t> FieldShopRules::UpgradeLevel(const std::string& upgrade) {
    const auto& upgrades = Singleton<TableManager>::Instance().DiamondShopTable;
    if (!upgrades) return std::nullopt;
    for (const auto& [key, record] : *upgrades)
        if (record->name == upgrade) return record->level;
    return std::nullopt;
}

std::string FieldShopRules::UpgradeName(const ItemTable::Data& shop) { return "diamond_" + shop.name; }

double FieldShopRules::Takings(const ItemTable::Data& shop, int32_t level) {
    const int64_t since = std::max<int64_t>(0, TimeZoneUtility::GetNowMilliTime() - shop.fieldshopgettime);
    return GameDocument::GetShopGold(level, static_cast<double>(since) / 1000.0);
}

void FieldShopRules::Collect(ItemTable::Data& shop, double gold, bool noti) {
    shop.fieldshopgettime = TimeZoneUtility::GetNowMilliTime();
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::FieldShop);
    Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Gold, gold, noti);
}
