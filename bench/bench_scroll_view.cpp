// One frame of the quest list scrolling, with 10, 1,000 and 100,000 quests behind it: the list makes only
// the rows that fit in view (plus a line of margin each side) and reuses them, so the frame's cost and the
// rows made should not grow with the list.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/ui/RecyclingScrollView.h"
#include "screens/QuestLayout.h"
#include "tables/QuestTable.h"

namespace {

std::shared_ptr<QuestTable::Data> MakeQuest(int key) {
    auto quest = std::make_shared<QuestTable::Data>();
    quest->key = key;
    quest->name = "daily_viewads";
    quest->type = EQuestType::Daily;
    quest->daily = true;
    quest->needcount = 10;
    quest->count = key % 11;
    quest->reward = 5;
    return quest;
}

void BM_ScrollFrame(benchmark::State& state) {
    platform::Engine engine;
    questUI& quests = QuestLayout::Create(engine, &engine.CreateGameObject("Canvas").transform());
    quests.Init();
    auto& list = *quests.scrollView;
    const auto count = static_cast<int>(state.range(0));
    // Filled in one go: adding one at a time refreshes the rows in view at every addition.
    for (int key = 0; key + 1 < count; ++key) list._itemData.emplace_back(MakeQuest(key));
    list.AddItemData(MakeQuest(count - 1), true);
    platform::RecyclingScrollView& view = *list._listview;
    engine.Step();
    float step = 37.f;
    for (auto _ : state) {
        if (view.scrollPosition() + step > view.maxScroll() || view.scrollPosition() + step < 0.f) step = -step;
        view.Drag(step);
        engine.Step();
    }
    state.counters["rows_made"] = view.rowsMade();
    state.counters["rows_shown"] = static_cast<double>(view.shownRows().size());
}
BENCHMARK(BM_ScrollFrame)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
