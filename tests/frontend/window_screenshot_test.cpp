#include <gtest/gtest.h>
#include <stb_image.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

struct Png {
    int width = 0;
    int height = 0;
    // The buffer comes from stb_image and has to go back through stbi_image_free. The deleter is a
    // function pointer, so it must be given here even while there is no picture yet; a null
    // pointer is not passed to it.
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
};

Png Load(const std::filesystem::path& file) {
    Png image;
    int channels = 0;
    // The closing 4 asks for four bytes per pixel whatever the file holds, which is the stride
    // Colours steps by. `channels` receives the file's own count.
    image.pixels.reset(stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4));
    return image;
}

// How many distinct colours a picture has, up to `enough`: a blank or one-colour picture has one or two.
int Colours(const Png& image, int enough) {
    std::vector<uint32_t> seen;
    // Looks at every 97th pixel: at 960x720 that is at most 7,126 of 691,200. 97 divides neither
    // 960 nor 1920, so the samples wander across the columns instead of staying in a few. Stopping
    // at `enough` also keeps the linear search in `seen` short.
    for (int i = 0; i < image.width * image.height && static_cast<int>(seen.size()) < enough; i += 97) {
        const unsigned char* p = image.pixels.get() + static_cast<size_t>(i) * 4;
        // Alpha is left out, so pixels that differ in transparency alone count as one colour.
        const uint32_t colour = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        if (std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
    }
    return static_cast<int>(seen.size());
}

// The real program in the smallest offscreen window: a new player names the park, skips the tutorial, buys the
// first animal, takes a screenshot from the around view and saves it; the pictures land in the pictures folder
// at the window's size and at 1920x1080. (The around view's far ground once crashed the software renderer in
// this window.)
TEST(WindowScreenshot, TheAroundViewsScreenshotIsSavedAsPngFilesInThePicturesFolder) {
    testsupport::TempDir scratch;
    const auto pictures = scratch.path() / "pictures";
    const auto script = scratch.Write("play.txt",
                                      "wait-scene SceneMain\n"
                                      "wait-screen inputname\n"
                                      "wait-frames 30\n"
                                      "type Mina\n"
                                      "key Return\n"
                                      "wait-frames 30\n"
                                      "click-button attend getBtn\n"
                                      "wait-frames 200            # the day's reward popups pass before the welcome\n"
                                      "wait-screen tutorialmsg\n"
                                      "wait-frames 150\n"
                                      "key Escape                # the tutorial is not what this test is about\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n"
                                      "wait-frames 30\n"
                                      "click-object 1\n"
                                      "wait-screen zooinfo\n"
                                      "click-button zooinfo makeBtn\n"
                                      "wait-screen aroundview\n"
                                      "wait-frames 60\n"
                                      "click-button aroundview captureBtn\n"
                                      "wait-screen screenshot\n"
                                      "wait-frames 10\n"
                                      "click-button screenshot saveBtn\n"
                                      "wait-frames 5\n"
                                      "quit\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "XDG_PICTURES_DIR='" + pictures.string() + "'",
        "--size 800x600 --login guest " +
            testsupport::ScriptedRun("2026-12-22T09:30:00Z", scratch.path() / "data", script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::vector<std::filesystem::path> found;
    if (std::filesystem::is_directory(pictures))
        for (const auto& entry : std::filesystem::directory_iterator(pictures)) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), 2u) << run.err;
    const Png large = Load(found[0]);  // "...-1920x1080.png" sorts before "...-800x600.png"
    const Png window = Load(found[1]);
    const std::string name = found[0].filename().string();
    EXPECT_EQ(name.rfind("tuskara-20261222-0930", 0), 0u) << name << ": the moment of the capture, UTC";
    EXPECT_NE(name.find("-1920x1080.png"), std::string::npos) << name;
    EXPECT_EQ(large.width, 1920);
    EXPECT_EQ(large.height, 1080);
    EXPECT_EQ(window.width, 800);
    EXPECT_EQ(window.height, 600);
    EXPECT_GT(Colours(window, 20), 10) << "the park is in the picture, not an empty frame";
    EXPECT_GT(Colours(large, 20), 10);
}

}  // namespace
