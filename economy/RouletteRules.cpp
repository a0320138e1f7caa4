#include "economy/RouletteRules.h"

#include "economy/GameDocument.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"

int32_t RouletteRules::Prize(int32_t angle) {
    if (angle < 0 || angle % 45 != 0 || angle / 45 >= static_cast<int32_t>(kPrizes.size())) return 0;
    return kPrizes[static_cast<std::size_t>(angle / 45)];
}

void RouletteRules::Settle(int32_t angle) {
    User& user = Singleton<DataManager>::Instance().USER;
    user.roulettespin.SetValue(0);
    user.roulettecount.SetValue(user.roulettecount.Value() - 1);
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Roulette);
    Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Diamond, Prize(angle), true);
}
