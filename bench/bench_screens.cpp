// Each screen of the main scene drawn over the park in a 1280x720 window, one case a screen, and the park
// alone as the baseline. The cases are made from the screens the main scene has registered when the
// benchmarks start, so every screen added to the scene is measured without a change here. A case draws the
// same frame again and again (no engine step): `draw_ms` less the baseline's is what the screen adds.
// SDL_RENDER_DRIVER=software with SDL_VIDEODRIVER=offscreen draws with SDL's own software renderer.
#include "bench/ScreenBenchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bench/WindowPark.h"
#include "platform/ui/UIElement.h"

namespace {

using benchwindow::WindowPark;

constexpr const char* kCaseName = "BM_ScreenOverPark/";

std::vector<platform::UIElement*> MainSceneScreens() {
    std::vector<platform::UIElement*> screens;
    for (auto* screen : platform::Engine::Current().FindObjectsOfType<platform::UIElement>())
        if (screen->registered()) screens.push_back(screen);
    return screens;
}

// Every screen away, at once, so the park is drawn alone.
void HideAll() {
    for (auto* screen : MainSceneScreens()) screen->Hide(true);
}

void DrawOver(benchmark::State& state, const std::string& name) {
    WindowPark& park = WindowPark::Shared();
    HideAll();
    for (auto* screen : MainSceneScreens())
        if (screen->elementName == name) screen->Show(true);
    park.DrawFrame();  // pictures the screen shows are rendered once, before the measured frames
    std::chrono::steady_clock::duration drawing{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        park.DrawFrame();
        drawing += std::chrono::steady_clock::now() - start;
    }
    state.counters["draw_ms"] =
        std::chrono::duration<double, std::milli>(drawing).count() / static_cast<double>(state.iterations());
    state.SetLabel(park.RendererName());
    HideAll();
}

}  // namespace

namespace benchwindow {

bool ScreenCasesWanted(const std::string& filter) {
    if (filter.empty() || filter == "." || filter == "all" || filter.front() == '-' ||
        filter.find("ScreenOverPark") != std::string::npos)
        return true;
    try {
        return std::regex_search(std::string(kCaseName) + "baseline", std::regex(filter));
    } catch (const std::regex_error&) {
        return true;  // the library reports the filter itself
    }
}

void RegisterScreenBenchmarks() {
    WindowPark::Shared();
    std::set<std::string> names;
    for (auto* screen : MainSceneScreens()) names.insert(screen->elementName);
    benchmark::RegisterBenchmark((std::string(kCaseName) + "baseline").c_str(),
                                 [](benchmark::State& state) { DrawOver(state, ""); })
        ->Iterations(100)
        ->Unit(benchmark::kMillisecond);
    for (const std::string& name : names)
        benchmark::RegisterBenchmark((kCaseName + name).c_str(),
                                     [name](benchmark::State& state) { DrawOver(state, name); })
            ->Iterations(100)
            ->Unit(benchmark::kMillisecond);
}

}  // namespace benchwindow
