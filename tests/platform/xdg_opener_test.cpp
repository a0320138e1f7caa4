#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "localization/LoggedWarnings.h"
#include "platform/engine/MainThread.h"
#include "platform/services/XdgOpener.h"
#include "support/TempDir.h"

namespace {

using platform::XdgOpener;

// Stand-ins for xdg-open: each notes the address it was given, chatters on both outputs as xdg-open does when
// it fails, and exits with the status it was written with.
class XdgOpenerTest : public ::testing::Test {
protected:
    std::string Opener(const std::string& name, int status) {
        const auto file = folder.Write(name, "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/" + name +
                                                 ".address\"\necho chatter\necho 'xdg-open: no method' >&2\nexit " +
                                                 std::to_string(status) + "\n");
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
        return file.string();
    }
    std::string AddressGiven(const std::string& name) const {
        std::ifstream in(folder.path() / (name + ".address"));
        std::string line;
        std::getline(in, line);
        return line;
    }
    // The opener's answer, as the main thread hears it; a loaded machine only makes this wait longer.
    std::optional<bool> Answer(XdgOpener& opener, const std::string& address) {
        std::optional<bool> answer;
        opener.Open(address, [&answer](bool taken) { answer = taken; });
        for (int wait = 0; wait < 3000 && !answer; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            platform::MainThread::Drain();
        }
        return answer;
    }

    testsupport::TempDir folder;
    LoggedWarnings warnings;
};

TEST_F(XdgOpenerTest, TellsWhetherTheDesktopTookTheAddressAndKeepsTheOpenersWordsOutOfTheOutput) {
    struct Case {
        const char* name;
        int status;
        bool taken;
    };
    for (const Case& c : {Case{"takes", 0, true}, Case{"nothing-handles-it", 3, false}, Case{"fails", 4, false}}) {
        SCOPED_TRACE(c.name);
        XdgOpener opener(Opener(c.name, c.status));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const auto answer = Answer(opener, "appstream://example.tuskara.Tuskara");
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(answer.has_value()) << "no answer came";
        EXPECT_EQ(*answer, c.taken);
        EXPECT_EQ(AddressGiven(c.name), "appstream://example.tuskara.Tuskara");
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "");
    }
    EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(XdgOpenerTest, AnOpenerThatIsNotInstalledIsToldAtOnce) {
    XdgOpener opener((folder.path() / "no-such-opener").string());
    std::optional<bool> answer;
    opener.Open("https://tuskara.example/", [&answer](bool taken) { answer = taken; });
    EXPECT_EQ(answer, false);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("could not be started"), std::string::npos) << warnings.Lines()[0];
}

}  // namespace
