// Working out "max" on the enclosure screen for a late park: how many levels 10^20 gold buys for an animal at
// level 1,000,000 and what they cost together, through the purchase gate the screen asks.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "economy/ParkPurchases.h"
#include "platform/resources/TextResources.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr int32_t kHorse = 1;
constexpr int32_t kLevel = 1'000'000;
constexpr double kGold = 1e20;

// The shipped tables and a record owning the horse at the benchmark's level.
void OwnHorseAtLevel() {
    platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
    Singleton<TableManager>::Instance().Init([] {});
    User& user = Singleton<DataManager>::Instance().USER;
    user.useritems.clear();
    auto horse = Singleton<TableManager>::Instance().ItemTable->at(kHorse)->Clone();
    horse->level = kLevel;
    user.useritems.insert(horse->instanceid, horse);
}

void BM_BulkPrice(benchmark::State& state) {
    OwnHorseAtLevel();
    const Purchase horse{Purchase::Kind::Animal, kHorse};
    int64_t levels = 0;
    for (auto _ : state) {
        levels = ParkPurchases::Affordable(horse, kGold, ParkPurchases::LevelsLeft(horse));
        benchmark::DoNotOptimize(ParkPurchases::Price(horse, levels));
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_BulkPrice)->Unit(benchmark::kMicrosecond);

}  // namespace
