// One drawn frame of the window over the real park with N visitors walking: an engine step and the frame
// drawn into a 1280x720 window as the window draws it (park, screens, ImGui, rendered and presented, no
// wait for the display). With SDL_VIDEODRIVER=offscreen no display is needed: SDL then draws through Mesa's
// software GL, as the game does there; SDL_RENDER_DRIVER=software picks SDL's own software renderer instead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/GameScenes.h"
#include "app/SceneStart.h"
#include "cli/Options.h"
#include "cli/RunSetup.h"
#include "economy/GameDocument.h"
#include "frontend/ArtLibrary.h"
#include "frontend/FrameRenderer.h"
#include "frontend/GameFont.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneView.h"
#include "frontend/ScreenView.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "simulation/ObjectPoolManager.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kStartupLimitSeconds = 30.0;

// The content root, data folder and settings of a guest run, set before the window's pieces read any text.
struct GuestServices {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tuskara-bench-window";
    Options options;

    GuestServices() {
        std::filesystem::remove_all(data);
        options.login = "guest";
        options.dataDir = data;
        options.fast = true;
        std::ostringstream problems;
        PrepareServices(options, TUSKARA_SOURCE_CONTENT_DIR, problems);
    }
    ~GuestServices() { std::filesystem::remove_all(data); }
};

// The window's own pieces around a new park, reached through the start scene as a player reaches it. The
// game's services live once per process, so one park serves every crowd size.
struct WindowPark {
    GuestServices services;
    frontend::GameWindow window{"Tuskara", kWidth, kHeight};
    frontend::ArtLibrary art{window.renderer(), TUSKARA_SOURCE_CONTENT_DIR};
    frontend::ScreenView screens{art, frontend::BuildGameFont(frontend::TranslationTexts())};
    frontend::SceneView scene{window.renderer(), art};
    frontend::FrameRenderer frame{window, scene, screens};
    platform::Engine engine;
    std::chrono::steady_clock::duration drawing{};  // time spent in the drawn frames so far

    WindowPark() {
        platform::Clock::Pin(1797931800000);
        RegisterGameScenes(engine.scenes());
        bool unanswered = false;
        auto choice = AnswerSignInChoice(services.options, unanswered);
        engine.SetInputHook(DropEvents);
        engine.SetDrawHook([this] {
            const auto start = std::chrono::steady_clock::now();
            frame.Draw();
            SDL_RenderPresent(window.renderer());
            drawing += std::chrono::steady_clock::now() - start;
        });
        engine.scenes().LoadScene("SceneStart");
        engine.Run(kStartupLimitSeconds,
                   [this] { return engine.scenes().ActiveSceneName() == SceneStart::kMainScene; });
        if (engine.scenes().ActiveSceneName() != SceneStart::kMainScene)
            throw std::runtime_error("the start-up did not reach the main scene");
        engine.Run(1.0);  // the park's set-up runs and the pool fills
    }

    static WindowPark& Shared() {
        static WindowPark park;
        return park;
    }

    // The window reads its events every frame; nobody presses anything here.
    static void DropEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
    }

    std::string RendererName() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(window.renderer(), &info);
        return info.name != nullptr ? info.name : "unknown";
    }
};

// The crowd grows to the size asked for (the sizes run smallest first); `visitors` is its size at the end and
// `draw_ms` the time of a frame spent drawing (the rest is the engine's step). Repetitions would meet an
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
    state.SetLabel(park.RendererName() + " " + std::to_string(park.window.width()) + "x" +
                   std::to_string(park.window.height()));
}
// A fixed 300 frames (5 s of game time), as in the park frame, keeps the crowd the size asked for.
BENCHMARK(BM_WindowFrame)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
