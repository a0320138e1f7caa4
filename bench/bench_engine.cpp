// One engine frame with many scene objects, each updating every frame and running a routine that waits on
// game time, as the park's visitors do; and the cost of a scene full of them going away.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

struct Walker : platform::Behaviour {
    float travelled = 0.f;
    void Start() override { StartCoroutine(CoPause()); }
    void Update() override { travelled += platform::Time::deltaTime(); }
    platform::Routine CoPause() {
        while (true) co_await platform::WaitForSeconds(0.5 + 0.001 * static_cast<double>(travelled));
    }
};

void Populate(platform::Engine& engine, int64_t count) {
    for (int64_t i = 0; i < count; ++i) engine.CreateGameObject("human").AddComponent<Walker>();
    engine.Step();  // every walker starts
}

void BM_EngineFrame(benchmark::State& state) {
    platform::Engine engine;
    Populate(engine, state.range(0));
    for (auto _ : state) engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_UnloadCrowdedScene(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        platform::Engine engine;
        engine.scenes().RegisterScene("Empty", [](platform::Scene&) {});
        Populate(engine, state.range(0));
        state.ResumeTiming();
        engine.scenes().LoadScene("Empty");
    }
}
BENCHMARK(BM_UnloadCrowdedScene)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
