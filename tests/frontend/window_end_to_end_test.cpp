#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The reference canvas (720 x 1280) fills this window at three quarters of its size.
constexpr float kScale = 0.75f;

using testsupport::ReadFile;

struct Image {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    const unsigned char* At(int x, int y) const { return pixels.get() + (static_cast<size_t>(y) * width + x) * 4; }
};

Image Load(const std::filesystem::path& file) {
    Image image;
    int channels = 0;
    image.pixels.reset(stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4));
    return image;
}

bool Near(const unsigned char* pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) < 12 && std::abs(pixel[1] - g) < 12 && std::abs(pixel[2] - b) < 12;
}

// The share of pixels in the park's grass or path colours (the main colours of their drawings).
double ParkShare(const Image& image) {
    int park = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.At(x, y);
            if (Near(p, 98, 173, 82) || Near(p, 107, 184, 90) || Near(p, 90, 164, 75) || Near(p, 217, 192, 142) ||
                Near(p, 228, 205, 156) || Near(p, 226, 212, 182) || Near(p, 216, 200, 168))
                ++park;
        }
    return static_cast<double>(park) / (static_cast<double>(image.width) * image.height);
}

// How many pixels of a canvas rectangle differ between two pictures of the same size.
int ChangedPixels(const Image& a, const Image& b, float x, float y, float w, float h) {
    int changed = 0;
    for (int py = static_cast<int>(y * kScale); py < static_cast<int>((y + h) * kScale); ++py)
        for (int px = static_cast<int>(x * kScale); px < static_cast<int>((x + w) * kScale); ++px)
            if (std::memcmp(a.At(px, py), b.At(px, py), 3) != 0) ++changed;
    return changed;
}

// The real program in an offscreen window, driven by a script of mouse clicks and keys as a player would:
// a first start answers the sign-in as a guest, types a name, takes the first attendance, skips the
// tutorial through the back key, watches a visitor pay, then leaves through the back key.
TEST(WindowEndToEnd, GuestSignInReachesTheParkAndTheHudShowsTheTicketMoney) {
    testsupport::TempDir scratch;
    const auto before = scratch.path() / "before.png";
    const auto after = scratch.path() / "after.png";
    const auto script = scratch.Write("play.txt",
                                      "wait-screen login\n"
                                      "click-button login guestBtn\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n"
                                      "wait-scene SceneMain\n"
                                      "wait-screen inputname\n"
                                      "click-button inputname inputField\n"
                                      "type Mina\n"
                                      "key Return\n"
                                      "wait-screen attend\n"
                                      "click-button attend getBtn\n"
                                      "wait-screen tutorial\n"
                                      "key Escape                # the tutorial offers to be skipped\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n"
                                      "wait-frames 60\n"
                                      "screenshot " + before.string() + "\n"
                                      "wait-served 1\n"
                                      "wait-frames 5\n"
                                      "screenshot " + after.string() + "\n"
                                      "key Escape                # nothing left to close: asks to leave\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n");
    const auto data = scratch.path() / "data";
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "",
        "--size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) + " " +
            testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Leaving through the exit question ran the quit path: the record is on disk.
    EXPECT_TRUE(std::filesystem::exists(data / "myfile.es3"));
    EXPECT_NE(ReadFile(data / "myfile.es3").find("\"Mina\""), std::string::npos) << "the typed name was kept";
    const std::string& summary = run.out;
    EXPECT_NE(summary.find("\"scene\":\"SceneMain\""), std::string::npos) << summary;
    EXPECT_EQ(summary.find("\"visitorsServed\":0,"), std::string::npos) << summary;

    const Image first = Load(before);
    const Image second = Load(after);
    ASSERT_EQ(first.width, kWidth);
    ASSERT_EQ(first.height, kHeight);
    ASSERT_EQ(second.width, kWidth);
    // The park is on screen: much of the window is grass and paths.
    EXPECT_GT(ParkShare(first), 0.3);
    // The gold figure at the top left changed once the visitor paid; the bottom buttons did not.
    EXPECT_GT(ChangedPixels(first, second, 90.f, 20.f, 320.f, 56.f), 20);
    EXPECT_EQ(ChangedPixels(first, second, 20.f, 1155.f, 130.f, 20.f), 0);
}

}  // namespace

namespace {

// A broken table stops the start-up: the player is shown the loader's message, and OK closes the game.
TEST(WindowEndToEnd, ABrokenTableIsShownToThePlayerAndOkClosesTheGame) {
    testsupport::TempDir scratch;
    const auto content = scratch.path() / "content";
    std::filesystem::copy(TUSKARA_SOURCE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    std::string zoo = ReadFile(content / "CSV" / "zootable.csv");
    const auto firstRow = zoo.find('\n') + 1;
    zoo.replace(firstRow, zoo.find(',', firstRow) - firstRow, "x");
    std::ofstream(content / "CSV" / "zootable.csv", std::ios::trunc) << zoo;
    const auto script = scratch.Write("play.txt", "wait-screen MessageBox_OK\nclick-button MessageBox_OK okBtn\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "",
        "--content '" + content.string() + "' " +
            testsupport::ScriptedRun("2026-12-22T09:30:00Z", scratch.path() / "data", script));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("tuskara: [ MTCsvParse.TrySetProperty() Error ] path(CSV/zootable), row(0), col(3)"),
              std::string::npos)
        << run.err;
}

}  // namespace
