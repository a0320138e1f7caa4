#include <gtest/gtest.h>

#include <string>

#include "net/LocalHttpServer.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"

namespace {

// A window run that did not do what it was asked ends with exit 1 and says why on the terminal, whatever
// stopped it: the start-up's refusal answered by the player, or a script that cannot be played to its end.
TEST(WindowRefusal, ARunThatCouldNotDoWhatItWasAskedExitsOneWithTheReason) {
    nettest::LocalHttpServer newerBuild({200, "99.0"});
    testsupport::TempDir pictures;
    const std::string missing = (pictures.path() / "nowhere" / "park.png").string();
    const struct {
        const char* name;
        std::string environment;
        std::string script;  // empty: --input names a folder
        std::string told;
    } cases[] = {
        {"the update box answered NO", "TUSKARA_VERSION_ENDPOINT='" + newerBuild.Address() + "'",
         "wait-screen MessageBox_YESNO\nclick-button MessageBox_YESNO noBtn\nwait-frames 600\n",
         "this build is out of date and must be updated"},
        {"a screenshot into a folder that is not there", "",
         "wait-scene SceneMain\nwait-frames 2\nscreenshot " + missing + "\nwait-frames 30\nquit\n",
         "input script line 3: 'screenshot " + missing + "': the screenshot could not be written to " + missing +
             " (its folder does not exist)"},
        {"--input naming a folder", "", "", "is a folder, not a script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir scratch;
        const auto script = c.script.empty() ? scratch.path() : scratch.Write("play.txt", c.script);
        const auto run = testsupport::RunWindowProgram(
            scratch.path(), c.environment,
            "--login guest " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", scratch.path() / "data", script));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    }
}

}  // namespace
