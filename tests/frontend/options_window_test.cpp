#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/savefile/SaveFile.h"
#include "platform/storage/StoredSettings.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

// The moment the run is pinned to, 2026-12-22 09:30 UTC.
constexpr int64_t kNow = 1'797'931'800'000;

// The real program in an offscreen window, played by the script verbs: the options opened from the HUD, the
// music slider pressed at its middle, the effects muted, the options closed by the back key, then the window
// closed. The settings written on the way hold half the music's volume and the effects muted at full volume.
TEST(OptionsWindow, TheMusicSliderAndTheEffectsMuteAreSetByMouseAndStored) {
    testsupport::TempDir scratch;
    const auto data = scratch.path() / "data";
    std::filesystem::create_directories(data);
    platform::SaveFile file(data / "myfile.es3");
    testsupport::SaveReturningPlayer(file, kNow);
    ASSERT_TRUE(file.Sync().ok);
    const auto script = scratch.Write("play.txt",
                                      "wait-scene SceneMain\n"
                                      "wait-frames 30\n"
                                      "click-button main option\n"
                                      "wait-screen option\n"
                                      "click-button option musicSlider\n"
                                      "click-button option afxMute\n"
                                      "wait-frames 5\n"
                                      "key Escape\n"
                                      "wait-frames 30\n"
                                      "quit\n");
    const auto run = testsupport::RunWindowProgram(
        scratch.path(), "", "--login guest --size 1280x720 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    platform::StoredSettings settings(data);
    EXPECT_NEAR(settings.GetFloat("background", -1.f), 0.5f, 0.01f) << "a press sets the value under the pointer";
    EXPECT_EQ(settings.GetInt("background_mute", 0), 0) << "the music stays on";
    EXPECT_EQ(settings.GetInt("fx_mute", -1), 1);
    EXPECT_EQ(settings.GetFloat("fx", 1.f), 1.f) << "the effects keep their full volume under the mute";
}

}  // namespace
