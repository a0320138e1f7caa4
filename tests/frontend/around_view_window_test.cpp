#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

// The real program in the smallest window, played by mouse from a fresh park: named, the first attendance
// taken, the tutorial skipped, the horse bought in its enclosure arrives in the around view, which draws the
// park through its tilted camera, and the view is closed again. The ground then reaches thousands of pixels
// beyond the window's edges, which the software renderer once crashed on.
TEST(AroundViewWindow, TheAroundViewDrawsInTheSmallestWindowAndCloses) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    std::filesystem::create_directories(data);
    const auto script = scratch.Write("play.txt",
                                      "wait-scene SceneMain\n"
                                      "wait-screen inputname\n"
                                      "type Mina\n"
                                      "key Return\n"
                                      "wait-screen attend\n"
                                      "click-button attend getBtn\n"
                                      "wait-screen tutorialmsg\n"
                                      "key Escape\n"
                                      "wait-screen MessageBox_YESNO\n"
                                      "click-button MessageBox_YESNO yesBtn\n"
                                      "wait-frames 30\n"
                                      "click-object 1\n"
                                      "wait-screen zooinfo\n"
                                      "click-button zooinfo makeBtn\n"
                                      "wait-screen aroundview\n"
                                      "wait-frames 30\n"
                                      "click-button aroundview closeBtn\n"
                                      "wait-screen zooinfo\n"
                                      "quit\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "", "--login guest --size 800x600 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
