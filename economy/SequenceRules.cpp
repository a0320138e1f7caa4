/*
 * Finds the first milestone not yet done and pays it out; setting isDone is what moves the
 * sequence on to the next one.
 */
#include "economy/SequenceRules.h"

#include <string>

#include "economy/GameDocument.h"
#include "economy/PlayerNotices.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

std::shared_ptr<SequenceTable::Data> SequenceRules::Current() {
    const auto& milestones = Singleton<TableManager>::Instance().SequenceTable;
    if (!milestones) return nullptr;
    for (const auto& [key, milestone] : *milestones) {
        if (!milestone->isDone) return milestone;
    }
    return nullptr;
}

bool SequenceRules::CollectCurrent() {
    const auto current = Current();
    if (!current || !current->IsComplete()) return false;
    GameDocument& document = Singleton<GameDocument>::Instance();
    document.ChangeGoods(EGoodsType::Diamond, current->rewardcount);
    // Set before the save so that the stored record carries it. From here Current() passes over
    // this milestone, so a second call cannot pay it again.
    current->isDone = true;
    PlayerNotices::ShowItemGet(GameDocument::GetItemRecord(GameDocument::kDiamondItemKey),
                               std::to_string(current->rewardcount));
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Sequence);
    return true;
}
