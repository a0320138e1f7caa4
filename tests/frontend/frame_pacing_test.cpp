#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "frontend/FramePacing.h"
#include "frontend/RendererChoice.h"
#include "support/TempDir.h"

namespace {

using frontend::FramePacing;

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    return event;
}

TEST(FramePacingTest, DrawsAtTheCapInFocusSlowerBehindOthersAndNotAtAllHidden) {
    struct Case {
        FrameCap cap;
        std::vector<SDL_WindowEventID> events;
        bool draws;
        double wakeSeconds;
    };
    const std::vector<Case> cases{
        {FrameCap::Sixty, {}, true, 1.0 / 60},
        {FrameCap::Thirty, {}, true, 1.0 / 30},
        {FrameCap::Vsync, {}, true, 1.0 / FramePacing::kFastestVsyncRate},
        {FrameCap::Sixty, {SDL_WINDOWEVENT_FOCUS_LOST}, true, 1.0 / FramePacing::kUnfocusedRate},
        {FrameCap::Sixty, {SDL_WINDOWEVENT_HIDDEN}, false, FramePacing::kHiddenWakeSeconds},
        {FrameCap::Sixty, {SDL_WINDOWEVENT_MINIMIZED}, false, FramePacing::kHiddenWakeSeconds},
        {FrameCap::Sixty, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, false,
         FramePacing::kHiddenWakeSeconds},
        // Shown again, the next frame is at the cap: no ramp back up.
        {FrameCap::Sixty, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, true, 1.0 / 60},
        {FrameCap::Thirty, {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true, 1.0 / 30},
        {FrameCap::Sixty, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, true, 1.0 / 60},
        {FrameCap::Sixty, {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED}, true, 1.0 / 60},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        FramePacing pacing(cases[i].cap);
        for (const SDL_WindowEventID what : cases[i].events) pacing.Follow(WindowEvent(what));
        EXPECT_EQ(pacing.draws(), cases[i].draws);
        EXPECT_DOUBLE_EQ(pacing.WakeSeconds(), cases[i].wakeSeconds);
        EXPECT_EQ(pacing.waitsForDisplay(), cases[i].cap == FrameCap::Vsync && cases[i].draws);
    }
}

TEST(FramePacingTest, ShownOneStepAFrameHiddenTheWholeTimeInShortSteps) {
    FramePacing pacing;
    EXPECT_EQ(pacing.Steps(1.0 / 60), std::vector<double>{1.0 / 60});
    EXPECT_EQ(pacing.Steps(2.0), std::vector<double>{FramePacing::kLongestStepSeconds}) << "a stalled frame";
    EXPECT_EQ(pacing.Steps(-1.0), std::vector<double>{0.0}) << "a clock that went back";
    pacing.Follow(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    for (const double elapsed : {0.1, 0.1004, 0.25, 0.999}) {
        const auto steps = pacing.Steps(elapsed);
        EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0.0), elapsed, 1e-12) << elapsed;
        for (const double step : steps) EXPECT_LE(step, FramePacing::kLongestStepSeconds) << elapsed;
    }
    const auto suspended = pacing.Steps(3600.0);
    EXPECT_NEAR(std::accumulate(suspended.begin(), suspended.end(), 0.0), FramePacing::kLongestWakeSeconds, 1e-12)
        << "a suspended machine's hour is not stepped through on waking";
}

// SDL's own events of a real window on the offscreen driver, hidden and shown again (minimising is a window
// manager's, which the offscreen driver has not).
TEST(FramePacingTest, AHiddenWindowIsNotDrawnUntilItIsShownAgain) {
    testsupport::TempDir runtimeDir;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const bool setRuntimeDir = std::getenv("XDG_RUNTIME_DIR") == nullptr;
    if (setRuntimeDir) setenv("XDG_RUNTIME_DIR", runtimeDir.path().c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("pacing", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    FramePacing pacing;
    auto follow = [&pacing] {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) pacing.Follow(event);
    };
    follow();
    EXPECT_TRUE(pacing.draws());
    SDL_HideWindow(window);
    follow();
    EXPECT_FALSE(pacing.draws());
    SDL_ShowWindow(window);
    follow();
    EXPECT_TRUE(pacing.draws());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (setRuntimeDir) unsetenv("XDG_RUNTIME_DIR");
}

TEST(RendererChoiceTest, MesasSoftwareRasterisersAreKnownByTheirNames) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa swrast",
                                 "Software Rasterizer"})
        EXPECT_TRUE(frontend::IsSoftwareRasteriser(software)) << software;
    for (const char* gpu : {"", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", "Mesa Intel(R) UHD Graphics 620",
                            "NVIDIA GeForce GTX 1060/PCIe/SSE2"})
        EXPECT_FALSE(frontend::IsSoftwareRasteriser(gpu)) << gpu;
}

}  // namespace
