#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frontend/RectFills.h"
#include "support/TempDir.h"

namespace {

using Rgb = std::array<int, 3>;

SDL_Surface* Patterned(Uint32 format, int side) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format);
    auto* bytes = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->pitch * side; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return surface;
}

// The window's see-through fills blend the pixels themselves: byte for byte what SDL's blended fill makes,
// for the window formats, every kind of alpha, and a rectangle that runs off the surface.
TEST(RectFillsTest, BlendingIntoASurfaceMatchesSdlsBlendedFill) {
    constexpr int kSide = 37;  // rows of an odd length leave bytes past the last whole sixteen
    const SDL_Rect area{-5, 3, 33, 100};
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const SDL_Color colour : {SDL_Color{0, 0, 0, 140}, SDL_Color{250, 210, 80, 230}, SDL_Color{10, 20, 30, 0},
                                       SDL_Color{200, 100, 50, 255}, SDL_Color{255, 255, 255, 1}}) {
            SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " alpha " << int(colour.a));
            SDL_Surface* bySdl = Patterned(format, kSide);
            SDL_Surface* ours = Patterned(format, kSide);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(bySdl);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(renderer, &area);
            SDL_RenderFlush(renderer);
            ASSERT_TRUE(frontend::RectFills::BlendInto(*ours, area, colour));
            const Uint32 shown = bySdl->format->Amask != 0 ? 0xFFFFFFFFu : 0x00FFFFFFu;  // the unused byte aside
            int different = 0;
            for (int i = 0; i < kSide * kSide; ++i)
                if ((static_cast<Uint32*>(bySdl->pixels)[i] & shown) != (static_cast<Uint32*>(ours->pixels)[i] & shown))
                    ++different;
            EXPECT_EQ(different, 0);
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(bySdl);
            SDL_FreeSurface(ours);
        }
    }
}

// Fills go through the real draw list and ImGui's SDL renderer into an offscreen window drawn by SDL's
// software renderer: each in its place among the list's other drawing, within the list's clip, the
// see-through one over what is under it, the rounded one with its corners left out.
class RectFillsWindowTest : public ::testing::Test {
protected:
    static constexpr int kSide = 64;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", runtimeDir.path().c_str(), 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("fills", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        context = ImGui::CreateContext();
        ImGui::GetIO().DisplaySize = {kSide, kSide};
        ImGui::GetIO().IniFilename = nullptr;  // no settings file left behind
        ImGui_ImplSDLRenderer_Init(renderer);
    }
    void TearDown() override {
        if (context != nullptr) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui::DestroyContext(context);
        }
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::vector<uint8_t> Pixels() {
        std::vector<uint8_t> pixels(kSide * kSide * 4);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSide * 4);
        return pixels;
    }
    static Rgb At(const std::vector<uint8_t>& pixels, int x, int y) {
        const auto* p = &pixels[static_cast<size_t>((y * kSide + x) * 4)];
        return {p[0], p[1], p[2]};
    }

    testsupport::TempDir runtimeDir;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ImGuiContext* context = nullptr;
};

TEST_F(RectFillsWindowTest, FillsKeepTheirPlaceAmongTheListsDrawingAndItsClip) {
    frontend::RectFills fills(renderer);
    SDL_SetRenderDrawColor(renderer, 200, 0, 0, 255);
    SDL_RenderClear(renderer);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    fills.Fill(list, {0.f, 0.f}, {32.f, 64.f}, IM_COL32(0, 0, 250, 255));                 // left half blue
    list.AddRectFilled({0.f, 0.f}, {8.f, 8.f}, IM_COL32(0, 250, 0, 255));                 // ImGui's own, after it
    fills.Fill(list, {0.f, 0.f}, {kSide, kSide}, IM_COL32(0, 0, 0, 128));                 // a dimmed backdrop
    list.PushClipRect({48.f, 0.f}, {64.f, 16.f}, true);
    fills.Fill(list, {0.f, 0.f}, {kSide, kSide}, IM_COL32(255, 255, 255, 255));           // only in the clip
    list.PopClipRect();
    fills.RoundedFill(list, {16.f, 32.f}, {48.f, 64.f}, 12.f, IM_COL32(250, 210, 80, 255));
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    const auto pixels = Pixels();

    EXPECT_EQ(At(pixels, 20, 20), (Rgb{0, 0, 124}));     // blue under the backdrop
    EXPECT_EQ(At(pixels, 40, 20), (Rgb{99, 0, 0}));      // red under the backdrop
    EXPECT_EQ(At(pixels, 4, 4), (Rgb{0, 124, 0}));       // ImGui's green stayed between the two fills
    EXPECT_EQ(At(pixels, 56, 8), (Rgb{255, 255, 255}));  // the clipped fill inside its clip
    EXPECT_EQ(At(pixels, 56, 24), (Rgb{99, 0, 0}));      // and not outside it
    EXPECT_EQ(At(pixels, 17, 48), (Rgb{250, 210, 80}));  // the rounded fill at its side
    EXPECT_EQ(At(pixels, 17, 33), (Rgb{0, 0, 124}));     // its corner is round: what lay under shows
    EXPECT_EQ(At(pixels, 32, 32), (Rgb{250, 210, 80}));  // its top edge
}

}  // namespace
