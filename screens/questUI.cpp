/*
 * Fills one scroll list from the shared quest table, by daily flag or by kind depending on the
 * first tab. Opening the screen copies the connection time and attendance into the table's entries
 * and then lists them, so the rows start from current counts. A tab that is switched on runs the
 * same Refresh, which empties the list before filling it.
 */
#include "screens/questUI.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

const std::shared_ptr<QuestRows>& Quests() { return Singleton<TableManager>::Instance().QuestTable; }

}  // namespace

void questUI::Init() {
    UIBase::Init();
    if (scrollView != nullptr) scrollView->Init(-1);
    auto& bag = gameObject().Disposables();
    for (platform::Toggle* tab : tabs) {
        if (tab == nullptr) continue;
        // Changing tabs can turn one off and another on; only the one going on lists, so the work
        // isn't done twice.
        bag.Add(tab->isOn().SkipFirst().Subscribe([this](bool on) {
            if (on) Refresh();
        }));
    }
    if (closeBtn != nullptr)
        bag.Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

// These counters are written with the next save of the quests.
void questUI::AfterShow() {
    UIBase::AfterShow();
    const User& player = Singleton<DataManager>::Instance().USER;
    if (const auto& quests = Quests()) {
        for (auto& [key, quest] : *quests) {
            if (quest->dailytype == EQuestDailyType::ConnectTime) quest->count = player.connectionsec.Value();
            if (quest->type == EQuestType::Attend) quest->count = player.attendcount.Value();
        }
    }
    Refresh();
}

void questUI::Refresh() {
    if (scrollView == nullptr) return;
    scrollView->ClearItemData();
    if (!Quests()) return;
    // Only the first tab is asked: whenever it is missing or off, the accumulated quests are
    // listed.
    if (tabs[0] != nullptr && tabs[0]->isOn().Value()) {
        ListDaily();
    } else {
        ListAccumulated();
    }
}

void questUI::ListDaily() {
    // Collected daily quests stay in the list, unlike the accumulated ones.
    for (const auto& [key, quest] : *Quests())
        if (quest->daily) scrollView->AddItemData(quest, true);
}

// Kinds in the order they first appear in the table; of each, the lowest key not yet collected.
void questUI::ListAccumulated() {
    std::vector<EQuestType> kinds;
    for (const auto& [key, quest] : *Quests())
        if (quest->type != EQuestType::Daily && std::find(kinds.begin(), kinds.end(), quest->type) == kinds.end())
            kinds.push_back(quest->type);
    for (EQuestType kind : kinds) {
        std::shared_ptr<QuestTable::Data> next;
        // With keys 11, 12 and 13 of one kind and 11 collected, 12 is chosen. Keys are compared,
        // so the order of the table does not matter.
        for (const auto& [key, quest] : *Quests())
            if (quest->type == kind && !quest->IsGet && (!next || quest->key < next->key)) next = quest;
        // A kind with everything collected leaves next empty and adds no row.
        if (next && next->key != 0) scrollView->AddItemData(next, true);
    }
}
