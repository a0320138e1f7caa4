// One drawn frame of the window over the real park with N visitors walking: an engine step and the frame
// drawn into a 1280x720 window as the window draws it (park, screens, ImGui, rendered and presented, no
// wait for the display). With SDL_VIDEODRIVER=offscreen no display is needed: SDL then draws through Mesa's
// software GL, as the game does there; SDL_RENDER_DRIVER=software picks SDL's own software renderer instead.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/WindowPark.h"
#include "economy/GameDocument.h"
#include "simulation/ObjectPoolManager.h"

namespace {

using benchwindow::WindowPark;

constexpr int kSimulationFrames = 120;

double SimulationOnlyMs(WindowPark& park) {
    park.drawn = false;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSimulationFrames; ++i) park.engine.Step();
    const auto spent = std::chrono::steady_clock::now() - start;
    park.drawn = true;
    return std::chrono::duration<double, std::milli>(spent).count() / kSimulationFrames;
}

// The crowd grows to the size asked for (the sizes run smallest first); `visitors` is its size at the end and
// `draw_ms` the time of a frame spent drawing (the rest is the engine's step). `sim_ms` is the frame of the
// same crowd without the window: 120 more steps (2 s of game time) with the drawing left out, after the drawn
// ones, so the drawn frame's share of the window is its figure against this one. Repetitions would meet an
// older crowd with longer queues: run the program again instead.
void BM_WindowFrame(benchmark::State& state) {
    WindowPark& park = WindowPark::Shared();
    auto& pool = Singleton<ObjectPoolManager>::Instance().Pool();
    const auto& walking = Singleton<GameDocument>::Instance().activeHumanList;
    for (int64_t i = walking.Count(); i < state.range(0); ++i) pool.Rent();
    park.engine.Run(2.0);  // everyone is on the way
    park.drawing = {};
    for (auto _ : state) park.engine.Step();
    state.counters["visitors"] = static_cast<double>(walking.Count());
    state.counters["draw_ms"] = std::chrono::duration<double, std::milli>(park.drawing).count() /
                                static_cast<double>(state.iterations());
    state.counters["sim_ms"] = SimulationOnlyMs(park);
    state.SetLabel(park.RendererName() + " " + std::to_string(park.window.width()) + "x" +
                   std::to_string(park.window.height()));
}
// A fixed 300 frames (5 s of game time), as in the park frame, keeps the crowd the size asked for.
BENCHMARK(BM_WindowFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
