#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/cloud/CloudRemote.h"
#include "platform/savefile/SaveFile.h"
#include "platform/widgets/LayoutRegion.h"
#include "platform/widgets/LayoutSpace.h"
#include "support/TempDir.h"
#include "support/WindowProgram.h"
#include "ui/ScreenParts.h"

namespace {

namespace fs = std::filesystem;

// The board is a dialog in the window's 540 x 960 pixels: its panel (40, 100, 640 x 1080) centred in it.
platform::Placement BoardPlacement() {
    platform::LayoutRegion region;
    region.anchorX = region.anchorY = 0.5f;
    region.pinX = 360.f;
    region.pinY = 640.f;
    region.unit = ScreenParts::FittingUnit({40.f, 100.f, 640.f, 1080.f});
    return region.In(platform::LayoutSpace::ForWindow(540, 960, 1.f));
}
// The left margin of the board's line `row` (the rows start at 260 on the canvas, 78 apart, 70 high).
constexpr float kRowMarginX = 75.f;
float RowMiddleY(int row) { return 260.f + 78.f * static_cast<float>(row) + 35.f; }

struct Picture {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    const unsigned char* AtCanvas(float x, float y) const {
        const platform::Placement board = BoardPlacement();
        const int px = static_cast<int>(board.ToWindowX(x));
        const int py = static_cast<int>(board.ToWindowY(y));
        return pixels.get() + (static_cast<size_t>(py) * width + px) * 4;
    }
};

Picture Load(const fs::path& file) {
    Picture picture;
    int channels = 0;
    picture.pixels.reset(stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4));
    return picture;
}

bool Near(const unsigned char* pixel, int r, int g, int b) {
    return std::abs(pixel[0] - r) < 12 && std::abs(pixel[1] - g) < 12 && std::abs(pixel[2] - b) < 12;
}

std::string Entry(const std::string& id, const std::string& name, double score) {
    return "tuskara-score 1\nid=" + id + "\nname=" + name + "\nscore=" + std::to_string(score) + "\nat=1\n";
}

// A named park whose data folder saves to a cloud folder that two other parks and one broken file share.
struct LeaderboardWindow : testing::Test {
    testsupport::TempDir scratch;
    fs::path data = scratch.path() / "data";
    fs::path remote = scratch.path() / "remote";

    void SetUp() override {
        fs::create_directories(data);
        platform::SaveFile file(data / "myfile.es3");
        file.Save<std::string>("name", "Tester");
        file.Save<int64_t>("attendtime", 1'797'931'800'000);
        file.Save<int32_t>("attendday", 1);
        file.Save<int32_t>("attendcount", 1);
        ASSERT_TRUE(file.Sync().ok);
        ASSERT_TRUE(platform::CloudRemote::Save(data, {platform::CloudRemote::Kind::Folder, remote.string(), "", ""}).ok);
        testsupport::TempDir::WriteTo(remote / "leaderboard" / "a1.score", Entry("a1", "Tundra", 5000));
        testsupport::TempDir::WriteTo(remote / "leaderboard" / "b2.score", Entry("b2", "Meadow", 1));
        testsupport::TempDir::WriteTo(remote / "leaderboard" / "broken.score", "\x7f garbage, not an entry");
    }

    // Options, then the leaderboard, by mouse; `end` is played once the board has answered.
    testsupport::WindowRunResult Play(const std::string& end) {
        const auto script = scratch.Write("play.txt",
                                          "wait-scene SceneMain\n"
                                          "wait-frames 30\n"
                                          "click-button main option\n"
                                          "wait-screen option\n"
                                          "click-button option leaderBoardBtn\n"
                                          "wait-screen leaderboard\n"
                                          "wait-frames 600\n" + end);
        return testsupport::RunWindowProgram(
            scratch.path(), "XDG_DATA_HOME='" + (scratch.path() / "xdg").string() + "'",
            "--login guest --size 540x960 " + testsupport::ScriptedRun("2026-12-22T09:30:00Z", data, script));
    }
};

// The board ranks the three parks, this one (50 gold a minute) between the others, marks it, and says in the
// log which file it skipped; the player closes it and the options by mouse.
TEST_F(LeaderboardWindow, TheOptionsOpenTheBoardOfTheParksSharingTheCloud) {
    const auto shot = scratch.path() / "board.png";
    const auto run = Play("click-button leaderboard nameTxt 2\n"
                          "click-button leaderboard ownTxt 0\n"
                          "screenshot " + shot.string() + "\n"
                          "click-button leaderboard closeBtn\n"
                          "wait-frames 60\n"
                          "click-button option closeBtn\n"
                          "wait-frames 60\n"
                          "key Escape\n"
                          "wait-screen MessageBox_YESNO\n"
                          "click-button MessageBox_YESNO yesBtn\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("the entry broken.score was skipped"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(remote / "leaderboard" / "b2.score"));

    const Picture board = Load(shot);
    ASSERT_NE(board.pixels, nullptr);
    ASSERT_EQ(board.width, 540);
    const char* look[] = {"plain", "own", "plain", "none"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        const unsigned char* pixel = board.AtCanvas(kRowMarginX, RowMiddleY(row));
        EXPECT_EQ(Near(pixel, 255, 214, 150), std::string(look[row]) == "own")
            << int(pixel[0]) << "," << int(pixel[1]) << "," << int(pixel[2]);
        EXPECT_EQ(Near(pixel, 246, 238, 226), std::string(look[row]) == "plain");
    }
}

// Three parks make three lines: a fourth is not there to press, and the run says so.
TEST_F(LeaderboardWindow, TheBoardShowsOneLineAPark) {
    const auto run = Play("click-button leaderboard nameTxt 3\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the screen 'leaderboard' shows 3 'nameTxt', so there is no index 3"), std::string::npos)
        << run.err;
}

}  // namespace
