#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/SlotFile.h"
#include "platform/cloud/CloudState.h"
#include "platform/cloud/SlotStorage.h"
#include "platform/leaderboard/DesktopLeaderboard.h"
#include "platform/savefile/SaveFile.h"
#include "platform/storage/AtomicFile.h"
#include "tests/cloud/CloudWorld.h"
#include "tests/cloud/RcloneWebDav.h"

namespace {

namespace fs = std::filesystem;
using platform::CloudRemote;

enum class Backing { Folder, WebDav };

// GoogleTest appends this text to the test names, so the results must differ from one another and
// use only letters, digits or underscores.
std::string Name(const testing::TestParamInfo<Backing>& info) {
    return info.param == Backing::Folder ? "Folder" : "WebDav";
}

// The edge cases of the cloud copy, through both real remotes: a plain folder and rclone's WebDAV server.
class CloudSaveTest : public CloudWorld, public testing::WithParamInterface<Backing> {
protected:
    void SetUp() override {
        if (GetParam() == Backing::WebDav) {
            if (!cloudtest::RcloneWebDav::Installed())
                GTEST_SKIP() << "rclone is not installed (scripts/install-deps.sh installs it); WebDAV not tested";
            server = std::make_unique<cloudtest::RcloneWebDav>(remoteFiles.path());
            ASSERT_TRUE(server->ready()) << "rclone serve webdav did not answer";
            remote = {CloudRemote::Kind::WebDav, server->address(), cloudtest::RcloneWebDav::kUser,
                      cloudtest::RcloneWebDav::kPassword};
        } else {
            remote = {CloudRemote::Kind::Folder, remoteFiles.path().string(), "", ""};
        }
        UseRemote(remote);
        ASSERT_TRUE(platform::SavedGames::Current().IsSignedIn());
    }

    void SaveEverything() {
        // The numbers 1 to 15 are cast straight to ESaveType. A group numbered above 15 would not
        // be written here until the bound is raised.
        for (int group = 1; group <= 15; ++group) Controller().SavePlayer(static_cast<ESaveType>(group));
    }

    std::vector<fs::path> KeptBeside(const std::string& label) const {
        std::vector<fs::path> kept;
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test: the label "cloud" accepts names beginning with "myfile.es3.cloud".
        // Directory order is unspecified, so a caller should check the size before relying on
        // front().
        for (const auto& entry : fs::directory_iterator(SavePath().parent_path()))
            if (entry.path().filename().string().rfind("myfile.es3." + label, 0) == 0) kept.push_back(entry.path());
        return kept;
    }

    // Puts `bytes` at the slot's place through the remote itself (a WebDAV server keeps its own view of
    // its folder).
    void PutAtTheSlot(const std::string& bytes) {
        platform::WebDavClient::Limits limits;
        limits.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const auto storage = platform::SlotStorage::For(remote, limits, nullptr);
        ASSERT_TRUE(storage);
        ASSERT_TRUE(storage->WriteWhole("SaveData.slot", bytes).ok());
    }

    // Plays the park of data folder `park` at `moment` with `gold`, and saves it to the cloud.
    std::optional<bool> SaveParkAt(const fs::path& park, int64_t moment, double gold) {
        Controller().Open(park);
        UsePark(park);
        platform::Clock::Pin(moment);
        Player().gold.SetValue(gold);
        Controller().SavePlayer(ESaveType::Goods);
        return Save();
    }

    CloudRemote remote;
    testsupport::TempDir remoteFiles;
    testsupport::TempDir otherPark;
    // Declared after remoteFiles, so it is destroyed first, while the folder it serves still
    // exists. It stays null in the Folder cases.
    std::unique_ptr<cloudtest::RcloneWebDav> server;
};

TEST_P(CloudSaveTest, SaveThenLoadLeavesTheKeysAndTheRecordAsTheyWere) {
    PlayFarIntoTheGame();
    Player().offlinetime.SetValue(kMoment);  // a running park's leaving time is its latest write
    SaveEverything();
    const auto record = Describe();
    const std::string bytes = File().GetBytes();

    ASSERT_EQ(Save(), true);
    EXPECT_EQ(File().GetBytes(), bytes) << "saving changes nothing here";
    ASSERT_EQ(Load(), true);
    EXPECT_EQ(File().GetBytes(), bytes);
    EXPECT_EQ(Describe(), record);
    EXPECT_TRUE(KeptBeside("cloud").empty());
    EXPECT_TRUE(KeptBeside("before-load").empty()) << "our own copy is no conflict";
}

TEST_P(CloudSaveTest, AKeyTheCloudCopyLacksKeepsItsLocalValue) {
    Player().gold.SetValue(1234.0);
    Controller().SavePlayer(ESaveType::Goods);
    ASSERT_EQ(Save(), true);

    // The name is set and written only after the upload, while gold is in the cloud as 1234 and
    // changed locally to 1. The load must therefore merge by key: gold comes from the cloud and
    // the name survives.
    Player().name.SetValue("Savanna");
    Controller().SavePlayer(ESaveType::Name);
    Player().gold.SetValue(1.0);
    Controller().SavePlayer(ESaveType::Goods);
    ASSERT_EQ(Load(), true);

    EXPECT_EQ(File().Load<std::string>("name"), "Savanna");
    EXPECT_EQ(Player().name.Value(), "Savanna");
    EXPECT_EQ(File().Load<double>("gold"), 1234.0);
    EXPECT_EQ(Player().gold.Value(), 1234.0) << "the loaded record takes effect at once";
}

// The record is loaded again after a load, so a group written afterwards (leaving the game) writes the
// loaded values, not the ones the park had before.
TEST_P(CloudSaveTest, AGroupWrittenAfterALoadKeepsTheLoadedValues) {
    Player().attendday.SetValue(6);
    Player().offlinetime.SetValue(kMoment - 1000);
    Controller().SavePlayer(ESaveType::CloseType);
    ASSERT_EQ(Save(), true);
    Player().attendday.SetValue(1);
    Player().offlinetime.SetValue(5);
    ASSERT_EQ(Load(), true);

    Controller().SavePlayer(ESaveType::CloseType);
    EXPECT_EQ(File().Load<int32_t>("attendday"), 6);
    EXPECT_EQ(File().Load<int64_t>("offlinetime"), kMoment) << "the copy's park ran until it was saved";
    const auto stored = platform::AtomicFile::ReadAll(SavePath());
    ASSERT_TRUE(stored.ok()) << "the loaded park is written to storage at once";
    EXPECT_NE(stored.bytes.find("\"attendday\""), std::string::npos);
}

// A copy's park was running until the moment it was saved, so its time away counts from then: the takings a
// park collected before saving are not offered again where the copy is loaded. A leaving time later than the
// save (a clock that ran ahead) is kept, since it never moves backwards.
TEST_P(CloudSaveTest, ALoadedCopyCountsItsTimeAwayFromTheMomentItWasSaved) {
    struct Case {
        const char* what;
        int64_t copyLeftAt;
        int64_t loadedLeftAt;
    };
    for (const Case& c : {Case{"takings collected an hour before the save", kMoment - 3'600'000, kMoment},
                          Case{"a park that never left", 0, kMoment},
                          Case{"a leaving time after the save", kMoment + 5'000, kMoment + 5'000}}) {
        SCOPED_TRACE(c.what);
        Player().offlinetime.SetValue(c.copyLeftAt);
        Controller().SavePlayer(ESaveType::CloseType);
        ASSERT_EQ(Save(), true);
        platform::Clock::Pin(kMoment + 5 * 60'000);  // loaded five minutes later
        ASSERT_EQ(Load(), true);
        EXPECT_EQ(Player().offlinetime.Value(), c.loadedLeftAt);
        EXPECT_EQ(platform::SaveFile(SavePath()).Load<int64_t>("offlinetime"), c.loadedLeftAt) << "and on disk";
        EXPECT_TRUE(Controller().LeavingTimeHeld()) << "the rebuilt park offers its takings first";
        platform::Clock::Pin(kMoment);
    }
}

// Two data folders save to one remote: the newer save (by the real UTC moment) wins, and the other copy is
// kept beside the local save of the park that saw the conflict.
TEST_P(CloudSaveTest, TwoParksOnOneRemoteResolveByTheNewerSaveAndKeepTheOther) {
    const fs::path firstPark = SavePath().parent_path();
    Player().gold.SetValue(100.0);
    Controller().SavePlayer(ESaveType::Goods);
    ASSERT_EQ(Save(), true);

    ASSERT_EQ(SaveParkAt(otherPark.path(), kMoment + 60'000, 200.0), true);
    const fs::path kept = Controller().LastCloudReport().keptCopy;
    ASSERT_FALSE(kept.empty()) << "the first park's copy is kept";
    EXPECT_EQ(kept.parent_path(), otherPark.path());
    EXPECT_NE(kept.filename().string().find("20261225-000000"), std::string::npos) << kept;
    {
        platform::SaveFile other(kept);
        EXPECT_EQ(other.Load<double>("gold"), 100.0);
    }

    // The first park's clock is behind: its save is older than the one in the cloud, which stays.
    EXPECT_EQ(SaveParkAt(firstPark, kMoment + 30'000, 150.0), false);
    EXPECT_TRUE(Controller().LastCloudReport().cloudKeptNewer);
    EXPECT_NE(Controller().LastCloudReport().reason.find("newer save"), std::string::npos);

    ASSERT_EQ(Load(), true);
    EXPECT_EQ(Player().gold.Value(), 200.0);
    ASSERT_EQ(KeptBeside("before-load").size(), 1u) << "the local progress is kept before the newer park loads";
    platform::SaveFile before(KeptBeside("before-load").front());
    EXPECT_EQ(before.Load<double>("gold"), 150.0);
}

// The newer copy the player was told about, saved over on purpose (the second press), is kept beside the
// local save first, as any copy a save replaces from another park is.
TEST_P(CloudSaveTest, ASaveForcedOverANewerCopyKeepsThatCopyFirst) {
    const fs::path firstPark = SavePath().parent_path();
    ASSERT_EQ(SaveParkAt(otherPark.path(), kMoment + 60'000, 200.0), true);
    ASSERT_EQ(SaveParkAt(firstPark, kMoment + 30'000, 150.0), false) << "the newer copy stays, and the player is told";
    EXPECT_TRUE(KeptBeside("cloud").empty());
    ASSERT_EQ(Save(), true) << "the second save replaces it";
    const fs::path kept = Controller().LastCloudReport().keptCopy;
    ASSERT_FALSE(kept.empty()) << "what it replaced is kept";
    EXPECT_EQ(platform::SaveFile(kept).Load<double>("gold"), 200.0);
    ASSERT_EQ(Save(), true);
    EXPECT_TRUE(Controller().LastCloudReport().keptCopy.empty()) << "our own copy is nothing to keep";
    EXPECT_EQ(KeptBeside("cloud").size(), 1u);
}

// A save writes over whatever lies at the slot's place, but keeps only what is a park: garbage is not
// "the other copy of your park"; a slot of a newer build, which this one cannot read, is.
TEST_P(CloudSaveTest, ASaveKeepsWhatItReplacesOnlyWhenThatIsAPark) {
    platform::SavedGameMetadata someone;
    someone.version = "v1";
    someone.writer = "someone";
    someone.savedAt = 1;
    struct Case {
        const char* what;
        std::string atTheSlot;
        bool kept;
    };
    const Case cases[] = {
        {"noise", "\x89PNG\r\n garbage that is no slot", false},
        {"an HTML error page", "<html><body>502 Bad Gateway</body></html>", false},
        {"a slot cut short", platform::SlotFile::Write(someone, "{}").substr(0, 30), false},
        {"a slot of another game's bytes", platform::SlotFile::Write(someone, "not a save file"), false},
        {"a slot of a newer build", "tuskara-slot 2\nwhatever it holds\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& old : KeptBeside("cloud")) fs::remove(old);
        ASSERT_NO_FATAL_FAILURE(PutAtTheSlot(c.atTheSlot));
        ASSERT_EQ(Save(), true);
        EXPECT_EQ(KeptBeside("cloud").size(), c.kept ? 1u : 0u);
        EXPECT_EQ(Controller().LastCloudReport().keptCopy.empty(), !c.kept);
    }
}

// Two data folders that load each other's copies play one park, which stands on the leaderboard once, under
// the id of the park that first saved it; the loading folder's own earlier park leaves the board.
TEST_P(CloudSaveTest, AParkLoadedFromTheCloudStandsOnTheLeaderboardOnce) {
    const fs::path firstPark = SavePath().parent_path();
    testsupport::TempDir machine;
    const auto report = [&machine, this](const fs::path& park, const std::string& name, double score) {
        platform::DesktopLeaderboard board(settings.path(), park, machine.path());
        std::optional<std::string> problem;
        board.ReportScore({"", name, score, kMoment}, [&problem](std::string p) { problem = std::move(p); });
        WaitFor([&problem] { return problem.has_value(); });
        EXPECT_EQ(problem, "");
    };
    const auto board = [&machine, this](const fs::path& park) {
        platform::DesktopLeaderboard reader(settings.path(), park, machine.path());
        std::optional<platform::LeaderboardPage> page;
        reader.LoadScores([&page](platform::LeaderboardPage p) { page = std::move(p); });
        WaitFor([&page] { return page.has_value(); });
        return page.value_or(platform::LeaderboardPage{});
    };
    const auto names = [](const platform::LeaderboardPage& page) {
        std::vector<std::string> all;
        for (const auto& entry : page.entries) all.push_back(entry.name);
        return all;
    };
    Player().gold.SetValue(100.0);
    Controller().SavePlayer(ESaveType::Goods);
    ASSERT_EQ(Save(), true);
    report(firstPark, "Savanna", 120);
    const std::string savannaId = platform::CloudState::Load(firstPark).writer;

    Controller().Open(otherPark.path());
    UsePark(otherPark.path());
    report(otherPark.path(), "Tundra", 50);
    ASSERT_EQ(names(board(otherPark.path())), (std::vector<std::string>{"Savanna", "Tundra"}));
    ASSERT_EQ(Load(), true);
    report(otherPark.path(), "Savanna", 130);
    auto page = board(otherPark.path());
    EXPECT_EQ(names(page), std::vector<std::string>{"Savanna"}) << "the loaded park once, and Tundra is gone";
    EXPECT_EQ(page.ownId, savannaId);
    ASSERT_EQ(page.entries.size(), 1u);
    EXPECT_EQ(page.entries[0].score, 130);

    // Saved from here and loaded back where it began, it is still the one park.
    platform::Clock::Pin(kMoment + 60'000);
    ASSERT_EQ(Save(), true);
    Controller().Open(firstPark);
    UsePark(firstPark);
    ASSERT_EQ(Load(), true);
    report(firstPark, "Savanna", 140);
    page = board(firstPark);
    EXPECT_EQ(names(page), std::vector<std::string>{"Savanna"});
    EXPECT_EQ(page.ownId, savannaId);
}

TEST_P(CloudSaveTest, LoadingAnEmptySlotReportsFalseAndChangesNothing) {
    Player().gold.SetValue(77.0);
    Controller().SavePlayer(ESaveType::Goods);
    // Taken after the group is written, so that any byte the failed load changes in the local save
    // shows up in the comparison.
    const std::string bytes = File().GetBytes();
    EXPECT_EQ(Load(), false);
    EXPECT_EQ(Controller().LastCloudReport().reason, "there is no cloud copy yet");
    EXPECT_EQ(File().GetBytes(), bytes);
    EXPECT_EQ(Player().gold.Value(), 77.0);
}

INSTANTIATE_TEST_SUITE_P(Remotes, CloudSaveTest, testing::Values(Backing::Folder, Backing::WebDav), Name);

}  // namespace
