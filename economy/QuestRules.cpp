/*
 * Checks completeness, then leaves marking, saving and redrawing to a callback given to
 * ChangeGoods.
 */
#include "economy/QuestRules.h"

#include "economy/GameDocument.h"
#include "player/SaveLoadController.h"

bool QuestRules::CollectReward(QuestTable::Data& quest, const std::function<void()>& redraw) {
    if (!quest.IsComplete()) return false;
    // Both captures are references, so they must still exist when the callback runs.
    Singleton<GameDocument>::Instance().ChangeGoods(EGoodsType::Diamond, quest.reward, true, [&quest, &redraw] {
        quest.IsGet = true;
        Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Quest);
        if (redraw) redraw();
    });
    return true;
}
