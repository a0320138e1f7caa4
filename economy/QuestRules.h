#pragma once

#include <functional>

#include "tables/QuestTable.h"

// Taking a quest's reward, as a quest row's button does.
class QuestRules {
public:
    // Pays the reward of a complete quest with a toast, marks it taken, saves the quests and calls `redraw`;
    // false (and nothing happens) when the quest is not complete.
    static bool CollectReward(QuestTable::Data& quest, const std::function<void()>& redraw = {});
};
