// One frame of the real park (the main scene with its lanes, bus, enclosures and screens) with N visitors
// walking in it, and the headless hour of a new park.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameScenes.h"
#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/resources/TextResources.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "player/SaveLoadController.h"
#include "simulation/HumanController.h"
#include "simulation/ObjectPoolManager.h"
#include "tables/TableManager.h"

namespace {

// A main scene over the shipped content, its data kept in a temporary folder.
struct Park {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tuskara-bench-park";
    platform::Engine engine;

    Park() {
        std::filesystem::remove_all(data);
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        platform::DataPaths::UseDataDir(data);
        platform::StoredSettings::Open(data);
        Singleton<SaveLoadController>::Instance().Open(data);
        platform::Clock::Pin(1797931800000);
        Singleton<TableManager>::Instance().Init([] {});
        Singleton<GameDocument>::Instance().CurrentScene = "SceneMain";
        RegisterGameScenes(engine.scenes());
        engine.scenes().LoadScene("SceneMain");
        engine.Run(1.0);  // the set-up runs and the pool fills
    }
    ~Park() { std::filesystem::remove_all(data); }
};

void BM_ParkFrame(benchmark::State& state) {
    Park park;
    auto& pool = Singleton<ObjectPoolManager>::Instance().Pool();
    for (int64_t i = 0; i < state.range(0); ++i) pool.Rent();
    park.engine.Run(2.0);  // everyone is on the way
    for (auto _ : state) park.engine.Step();
    state.counters["visitors"] = static_cast<double>(Singleton<GameDocument>::Instance().activeHumanList.Count());
}
// A fixed 300 frames (5 s of game time) keeps the crowd the size asked for while it is measured.
BENCHMARK(BM_ParkFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->Iterations(300)->Unit(benchmark::kMillisecond);

// The same frame while the save file is being written: a new write starts as soon as the last one is done,
// so nearly every frame has one in flight (the frames that start one also pay for the snapshot).
void BM_ParkFrameWithSyncInFlight(benchmark::State& state) {
    Park park;
    auto& pool = Singleton<ObjectPoolManager>::Instance().Pool();
    for (int64_t i = 0; i < state.range(0); ++i) pool.Rent();
    park.engine.Run(2.0);
    auto& saves = Singleton<SaveLoadController>::Instance();
    int64_t inFlight = 0;
    for (auto _ : state) {
        if (!saves.SyncInFlight()) {
            saves.SyncSoon();
            saves.Tick(park.engine.time().time);
        }
        park.engine.Step();
        inFlight += saves.SyncInFlight() ? 1 : 0;
    }
    saves.SyncNow();
    state.counters["visitors"] = static_cast<double>(Singleton<GameDocument>::Instance().activeHumanList.Count());
    state.counters["frames_in_flight"] = static_cast<double>(inFlight) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ParkFrameWithSyncInFlight)->Arg(100)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_HeadlessHour(benchmark::State& state) {
    for (auto _ : state) {
        Park park;
        park.engine.Run(3600.0);
    }
}
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
