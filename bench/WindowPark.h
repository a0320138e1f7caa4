#pragma once

// The window's own pieces around a new park in a 1280x720 window, reached through the start scene as a
// player reaches it, for the benchmarks that draw frames. The game's services live once per process, so one
// park serves every case. With SDL_VIDEODRIVER=offscreen no display is needed.
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/GameScenes.h"
#include "app/SceneStart.h"
#include "cli/Options.h"
#include "cli/RunSetup.h"
#include "frontend/ArtLibrary.h"
#include "frontend/FrameRenderer.h"
#include "frontend/GameFont.h"
#include "frontend/GameWindow.h"
#include "frontend/SceneView.h"
#include "frontend/ScreenView.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"

namespace benchwindow {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;
inline constexpr double kStartupLimitSeconds = 30.0;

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
    bool drawn = true;  // off: the engine steps without drawing, as a headless run does

    WindowPark() {
        platform::Clock::Pin(1797931800000);
        RegisterGameScenes(engine.scenes());
        bool unanswered = false;
        auto choice = AnswerSignInChoice(services.options, unanswered);
        engine.SetInputHook(DropEvents);
        engine.SetDrawHook([this] {
            if (!drawn) return;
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

    // One frame drawn and presented, without an engine step.
    void DrawFrame() {
        frame.Draw();
        SDL_RenderPresent(window.renderer());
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

}  // namespace benchwindow
