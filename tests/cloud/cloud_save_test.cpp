#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/savefile/SaveFile.h"
#include "platform/storage/AtomicFile.h"
#include "tests/cloud/CloudWorld.h"
#include "tests/cloud/RcloneWebDav.h"

namespace {

namespace fs = std::filesystem;
using platform::CloudRemote;

enum class Backing { Folder, WebDav };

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
            UseRemote({CloudRemote::Kind::WebDav, server->address(), cloudtest::RcloneWebDav::kUser,
                       cloudtest::RcloneWebDav::kPassword});
        } else {
            UseRemote({CloudRemote::Kind::Folder, remoteFiles.path().string(), "", ""});
        }
        ASSERT_TRUE(platform::SavedGames::Current().IsSignedIn());
    }

    void SaveEverything() {
        for (int group = 1; group <= 15; ++group) Controller().SavePlayer(static_cast<ESaveType>(group));
    }

    std::vector<fs::path> KeptBeside(const std::string& label) const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(SavePath().parent_path()))
            if (entry.path().filename().string().rfind("myfile.es3." + label, 0) == 0) kept.push_back(entry.path());
        return kept;
    }

    testsupport::TempDir remoteFiles;
    testsupport::TempDir otherPark;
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

    Controller().Open(otherPark.path());
    UsePark(otherPark.path());
    platform::Clock::Pin(kMoment + 60'000);
    Player().gold.SetValue(200.0);
    Controller().SavePlayer(ESaveType::Goods);
    ASSERT_EQ(Save(), true);
    const fs::path kept = Controller().LastCloudReport().keptCopy;
    ASSERT_FALSE(kept.empty()) << "the first park's copy is kept";
    EXPECT_EQ(kept.parent_path(), otherPark.path());
    EXPECT_NE(kept.filename().string().find("20261225-000000"), std::string::npos) << kept;
    {
        platform::SaveFile other(kept);
        EXPECT_EQ(other.Load<double>("gold"), 100.0);
    }

    // The first park's clock is behind: its save is older than the one in the cloud, which stays.
    Controller().Open(firstPark);
    UsePark(firstPark);
    platform::Clock::Pin(kMoment + 30'000);
    Player().gold.SetValue(150.0);
    Controller().SavePlayer(ESaveType::Goods);
    EXPECT_EQ(Save(), false);
    EXPECT_TRUE(Controller().LastCloudReport().cloudKeptNewer);
    EXPECT_NE(Controller().LastCloudReport().reason.find("newer save"), std::string::npos);

    ASSERT_EQ(Load(), true);
    EXPECT_EQ(Player().gold.Value(), 200.0);
    ASSERT_EQ(KeptBeside("before-load").size(), 1u) << "the local progress is kept before the newer park loads";
    platform::SaveFile before(KeptBeside("before-load").front());
    EXPECT_EQ(before.Load<double>("gold"), 150.0);
}

TEST_P(CloudSaveTest, LoadingAnEmptySlotReportsFalseAndChangesNothing) {
    Player().gold.SetValue(77.0);
    Controller().SavePlayer(ESaveType::Goods);
    const std::string bytes = File().GetBytes();
    EXPECT_EQ(Load(), false);
    EXPECT_EQ(Controller().LastCloudReport().reason, "there is no cloud copy yet");
    EXPECT_EQ(File().GetBytes(), bytes);
    EXPECT_EQ(Player().gold.Value(), 77.0);
}

INSTANTIATE_TEST_SUITE_P(Remotes, CloudSaveTest, testing::Values(Backing::Folder, Backing::WebDav), Name);

}  // namespace
