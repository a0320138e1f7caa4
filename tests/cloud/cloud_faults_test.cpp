#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "net/LocalHttpServer.h"
#include "platform/cloud/SlotFile.h"
#include "platform/storage/AtomicFile.h"
#include "tests/cloud/CloudWorld.h"
#include "tests/cloud/FaultServer.h"
#include "tests/cloud/RcloneWebDav.h"

namespace {

using platform::CloudRemote;
using platform::SavedGameStatus;

// A park with progress of its own, saved into the file in memory and in storage, so a fault can be seen to
// leave both alone.
class CloudFaultTest : public CloudWorld {
protected:
    void SetUp() override {
        Player().gold.SetValue(4321.0);
        Player().name.SetValue("Local");
        Controller().SavePlayer(ESaveType::Goods);
        Controller().SavePlayer(ESaveType::Name);
        ASSERT_TRUE(File().Sync().ok);
        bytesBefore = File().GetBytes();
        storedBefore = platform::AtomicFile::ReadAll(SavePath()).bytes;
    }

    void ExpectLocalUnchanged() const {
        EXPECT_EQ(File().GetBytes(), bytesBefore);
        EXPECT_EQ(platform::AtomicFile::ReadAll(SavePath()).bytes, storedBefore);
        EXPECT_EQ(Player().gold.Value(), 4321.0);
        EXPECT_EQ(Player().name.Value(), "Local");
    }

    std::string bytesBefore;
    std::string storedBefore;
};

struct BadSlot {
    std::string name;
    std::string file;  // what the remote holds at the slot's place
};

std::string SlotWith(const std::string& bytes) {
    platform::SavedGameMetadata meta;
    meta.version = "v1";
    meta.writer = "someone";
    meta.savedAt = 1;
    return platform::SlotFile::Write(meta, bytes);
}

// Bytes in the cloud that are not a save of this game: the load fails and the local park stays as it was.
TEST_F(CloudFaultTest, BytesThatAreNoSaveFileAreRefused) {
    testsupport::TempDir remote;
    UseRemote({CloudRemote::Kind::Folder, remote.path().string(), "", ""});
    const std::string whole = SlotWith(R"({"format": 1, "keys": {"gold": {"type": "double", "value": 9}}})");
    const std::vector<BadSlot> cases{
        {"garbage", "\x89PNG\r\n\x1a\n not a slot at all"},
        {"truncated", whole.substr(0, whole.size() - 10)},
        {"another game's file", R"({"format": 1, "keys": {"gold": {"type": "double", "value": 9}}})"},
        {"a slot holding no save file", SlotWith("<html>quota exceeded</html>")},
        {"huge", std::string(17 * 1024 * 1024, 'x')},
    };
    for (const BadSlot& bad : cases) {
        SCOPED_TRACE(bad.name);
        ASSERT_TRUE(platform::AtomicFile::WriteAtomically(remote.path() / "SaveData.slot", bad.file).ok);
        EXPECT_EQ(Load(), false);
        EXPECT_FALSE(Controller().LastCloudReport().reason.empty());
        ExpectLocalUnchanged();
    }
}

struct Fault {
    std::string name;
    nettest::CannedAnswer answer;
    SavedGameStatus status;
};

// Every request of the remote answers the same way. Saving and loading report false within the service's
// time-out, the player gets the reason, and the local save stays as it was.
TEST_F(CloudFaultTest, AFailingRemoteReportsFalseWithItsReason) {
    using std::chrono::milliseconds;
    const std::vector<Fault> faults{
        {"refused credentials", {401, "no"}, SavedGameStatus::AuthenticationError},
        {"missing folder", {404, ""}, SavedGameStatus::BadInputError},
        {"full", {507, "full"}, SavedGameStatus::InternalError},
        {"broken", {500, "oops"}, SavedGameStatus::InternalError},
        {"silent", {200, "late", milliseconds(8000)}, SavedGameStatus::TimeoutError},
        {"100 MB body", {200, std::string(100 * 1024 * 1024, 'z')}, SavedGameStatus::BadInputError},
    };
    nettest::LocalHttpServer answering({207, ""});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        nettest::LocalHttpServer server(fault.answer);
        for (const bool saving : {true, false}) {
            // Signed in while the remote answered; it fails now.
            UseRemote({CloudRemote::Kind::WebDav, answering.Address(), "u", "pw"});
            ASSERT_TRUE(platform::SavedGames::Current().IsSignedIn());
            ASSERT_TRUE(CloudRemote::Save(settings.path(), {CloudRemote::Kind::WebDav, server.Address(), "u", "pw"}).ok);
            EXPECT_EQ(saving ? Save() : Load(), false);
            EXPECT_EQ(Controller().LastCloudReport().status, fault.status) << Controller().LastCloudReport().reason;
            EXPECT_FALSE(Controller().LastCloudReport().reason.empty());
            ExpectLocalUnchanged();
        }
    }
}

// A copy can be megabytes over a slow line: a save or a load downloads the slot once, whoever wrote it.
TEST_F(CloudFaultTest, ASaveOrALoadDownloadsTheSlotOnce) {
    const auto downloads = [](const nettest::LocalHttpServer& server) {
        const auto lines = server.RequestLines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.rfind("GET ", 0) == 0; });
    };
    platform::SavedGameMetadata someone;
    someone.version = "v1";
    someone.writer = "someone";
    someone.savedAt = 1;
    // Every request finds another park's older copy of this park: a save wins over it, a load takes it.
    nettest::LocalHttpServer server({200, platform::SlotFile::Write(someone, File().GetBytes())});
    UseRemote({CloudRemote::Kind::WebDav, server.Address(), "u", "pw"});
    ASSERT_TRUE(platform::SavedGames::Current().IsSignedIn());
    for (const bool saving : {true, false, true}) {
        SCOPED_TRACE(saving ? "save" : "load");
        const auto before = downloads(server);
        EXPECT_EQ(saving ? Save() : Load(), true) << Controller().LastCloudReport().reason;
        EXPECT_EQ(downloads(server) - before, 1);
    }
}

TEST_F(CloudFaultTest, AnUploadDroppedHalfwayLeavesNoSlotAndReportsFalse) {
    cloudtest::DroppingUploadServer server;
    ASSERT_TRUE(platform::CloudRemote::Save(settings.path(), {CloudRemote::Kind::WebDav, server.Address(), "u", "pw"}).ok);
    UsePark(SavePath().parent_path());
    ASSERT_TRUE(platform::SavedGames::Current().IsSignedIn());
    EXPECT_EQ(Save(), false);
    EXPECT_GE(server.dropped(), 1);
    EXPECT_FALSE(Controller().LastCloudReport().reason.empty());
    ExpectLocalUnchanged();
}

TEST_F(CloudFaultTest, WithoutSigningInNothingHappens) {
    testsupport::TempDir remote;
    ASSERT_TRUE(platform::CloudRemote::Save(settings.path(), {CloudRemote::Kind::Folder, remote.path().string(), "", ""}).ok);
    UsePark(SavePath().parent_path(), false);
    bool called = false;
    Controller().SaveToCloud([&called](bool) { called = true; });
    Controller().LoadFromCloud([&called](bool) { called = true; });
    for (int frame = 0; frame < 50; ++frame) {  // answers would arrive with the next frames
        platform::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
    EXPECT_FALSE(Controller().Complete) << "no operation is left waiting";
    EXPECT_TRUE(std::filesystem::is_empty(remote.path()));
}

TEST_F(CloudFaultTest, AWrongPasswordIsRefusedBySigningIn) {
    if (!cloudtest::RcloneWebDav::Installed()) GTEST_SKIP() << "rclone is not installed; WebDAV not tested";
    testsupport::TempDir remote;
    cloudtest::RcloneWebDav server(remote.path());
    ASSERT_TRUE(server.ready());
    ASSERT_TRUE(platform::CloudRemote::Save(settings.path(), {CloudRemote::Kind::WebDav, server.address(), cloudtest::RcloneWebDav::kUser, "wrong"}).ok);
    std::optional<platform::SavedGameAnswer> answer;
    UsePark(SavePath().parent_path(), false).SignIn([&answer](platform::SavedGameAnswer a) { answer = a; });
    WaitFor([&answer] { return answer.has_value(); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, SavedGameStatus::AuthenticationError);
    EXPECT_EQ(answer->reason.find("wrong"), std::string::npos) << "the password is never told";
    EXPECT_FALSE(platform::SavedGames::Current().IsSignedIn());
}

}  // namespace
