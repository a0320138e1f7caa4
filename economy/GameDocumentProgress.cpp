#include "economy/GameDocument.h"

#include "economy/EconomyArithmetic.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

namespace {

// A count raised by `by`, stopping at the top of its range: a bulk purchase may count two billion levels.
int32_t Added(int32_t count, int32_t by) { return EconomyArithmetic::SaturateToInt32(int64_t{count} + by); }

}  // namespace

// Quest counting: an animal's upgrades count for the first quest about that animal only; every other event
// counts for every quest of its kind at once, so a chain's next quest arrives with the progress made.
void GameDocument::SetQuest(EQuestType type, int32_t count, EQuestDailyType dailytype, int32_t times) {
    if (const auto& quests = Singleton<TableManager>::Instance().QuestTable) {
        for (auto& [key, quest] : *quests) {
            if (type == EQuestType::UpgradeAnimal) {
                if (quest->type == EQuestType::UpgradeAnimal && quest->itemkey == count) {
                    quest->count = Added(quest->count, times);
                    break;
                }
            } else if (quest->type == type && quest->dailytype == dailytype) {
                quest->count = Added(quest->count, count);
            }
        }
    }
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Quest);
}

// Milestone counting looks at every record, done or not yet current, so a later milestone may arrive
// already complete.
void GameDocument::SetSequence(ESequenceType type, int32_t itemkey, int32_t times) {
    if (const auto& milestones = Singleton<TableManager>::Instance().SequenceTable) {
        const int32_t attended = Singleton<DataManager>::Instance().USER.attendcount.Value();
        for (auto& [key, milestone] : *milestones) {
            if (milestone->type != type) continue;
            if (type == ESequenceType::GetAnimal) {
                if (milestone->itemkey != itemkey) continue;
                ++milestone->count;
                break;
            }
            if (type == ESequenceType::BusUpgrade || type == ESequenceType::Billing)
                milestone->count = Added(milestone->count, times);
            if (type == ESequenceType::Login) milestone->count = attended;
        }
    }
    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::Sequence);
    sequenceChanged.OnNext(platform::Unit{});
}
